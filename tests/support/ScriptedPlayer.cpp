/*
 * Fights a battle by pressing keys at a fixed pace and reports how it went. `playUntil` runs the
 * frames and asks `decide` for a key on every eighth one. `decide` answers popups while the battle
 * takes no orders, and otherwise lets `command` cast the skill or build and send squads. A battle
 * must be running before either public method is called.
 */
#include "support/ScriptedPlayer.h"

#include "battle/CellSceneGame.h"
#include "battle/worms/WormLayer.h"
#include "engine/scene/Director.h"
#include "game/GameData.h"
#include "support/GameTest.h"

#include <utility>

namespace support {

using vela2d::KeyCode;

namespace {

constexpr int kFramesPerKey = 8;

/// The key for the part at this place in a squad: a gun wherever the part of choice is not owned.
KeyCode partKey(int place)
{
    const PlayerGameData& record = GameData::getInstance()->playerRecord;
    const KeyCode armor = record.armorLevel > 0 ? kDown : kUp;
    const KeyCode grenade = record.grenadeLevel > 0 ? kLeft : kUp;
    const KeyCode rocket = record.rocketLevel > 0 ? kRight : kUp;
    const std::array recipe{kUp, armor, kUp, grenade, armor, rocket, kUp};
    // Longer squads start the recipe again: place 7 gets the same part as place 0.
    return recipe[place % recipe.size()];
}

KeyCode answerPopup()
{
    if (GameTest::shown("guide_castSkill"))
        return kMenu;
    if (GameTest::shown("guide_5") || GameTest::shown("guide_9"))
        return kUp;
    if (GameTest::shown("guide_btnOK") || GameTest::shown("btnJieShao_OK"))
        return kEnter;
    if (GameTest::shown("resurgenceHit_btnResurgence"))
        return kBack;
    return KeyCode::None;
}

} // namespace

Outcome ScriptedPlayer::play(float seconds)
{
    playUntil([] { return false; }, seconds);
    const CellSceneGame& battle = *CellSceneGame::current();
    // In a defence the clock runs down: with a `passTime` of 120 and 45 left, 75 seconds were
    // fought.
    const int fought = battle.passModel == PassModel::Defence ? battle.passTime - battle.seconds : battle.seconds;
    if (GameTest::shown("win_btnNext"))
        return {Outcome::Won, battle.stars, fought};
    return {battle.ended ? Outcome::Lost : Outcome::Undecided, 0, fought};
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& done, float seconds)
{
    const CellSceneGame& battle = *CellSceneGame::current();
    const auto frames = static_cast<int>(seconds / vela2d::Director::getInstance()->getAnimationInterval());
    for (int frame = 0; frame < frames && !battle.ended && !done(); ++frame) {
        // `decide` advances the squad's progress, so it is asked only when its key will be
        // pressed. Either branch runs exactly one frame, which keeps the count of frames true.
        if (const KeyCode key = frame % kFramesPerKey == 0 ? decide(battle) : KeyCode::None; key != KeyCode::None)
            GameTest::press(key);
        else
            GameTest::runFrames();
    }
    return done();
}

KeyCode ScriptedPlayer::decide(const CellSceneGame& battle)
{
    if (battle.paused || !battle.takesOrders)
        return answerPopup();
    return effort == Effort::Plays ? command(battle) : KeyCode::None;
}

// With a cap of 3, three part keys bring `partsTried` to 3, and OK follows once the leaves
// suffice. When the squad is gone, OK is pressed once more to repeat it. If a squad is then
// pending, `partsTried` is still 3 and only the leaves are awaited; if not, the count returns to 0
// and building starts over.
KeyCode ScriptedPlayer::command(const CellSceneGame& battle)
{
    if (battle.isHeroSkillReady() && !battle.playerWormLayer->isEmpty() &&
        (battle.boss || !battle.enemyWormLayer->isEmpty()))
        return kMenu;

    const int length = CellSceneGame::squadLengthCap();
    if (!battle.pendingSquad) {
        // OK builds the last squad again. Where that does not work, it is built part by part.
        if (partsTried == length && !std::exchange(triedRepeat, true))
            return kEnter;
        partsTried = 0;
    }
    triedRepeat = false;
    if (partsTried < length)
        return partKey(partsTried++);
    return battle.leaves >= battle.needLeaf ? kEnter : KeyCode::None;
}

} // namespace support
