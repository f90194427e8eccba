// The battle's clock: it costs stars, ends a defence and watches over a breakout.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/bases/JiDi.h"
#include "battle/display/Stagecraft.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

#include <algorithm>

using namespace vela2d;

namespace {

constexpr int kHintEverySeconds = 5;
constexpr int kFirstAlarm = 20;
constexpr int kSecondAlarm = 10;
constexpr int kLeavesForAGun = 50;
constexpr float kFinishLineDepth = 100;
constexpr int kFinishLineSlack = 50;

} // namespace

void CellSceneGame::startClock()
{
    timers.repeat("time", 1, [this] { time(); });
}

void CellSceneGame::time()
{
    // In a defence `seconds` is the time left, otherwise the time gone by.
    seconds += passModel == PassModel::Defence ? -1 : 1;
    setTimeText();
    // A defence leaves here, so its stars do not depend on the clock.
    if (passModel == PassModel::Defence)
        return countDown();
    if (passModel == PassModel::Breakout)
        checkBreakout();
    // checkBreakout() may just have ended the battle and awarded the stars, hence the look at
    // `ended`. Past a limit, this runs again every second.
    if (!ended && seconds > star3Time)
        loseStar("zhandou_star_3", 2);
    if (!ended && seconds > star2Time)
        loseStar("zhandou_star_2", 1);
}

void CellSceneGame::loseStar(std::string_view star, int starsLeft)
{
    // Taking the minimum makes repeated calls harmless: once the count is down to 1, the call that
    // allows 2 cannot raise it again.
    stars = std::min(stars, starsLeft);
    showNode(battleRoot.get(), star, false);
}

void CellSceneGame::countDown()
{
    Node* alarmClock = hud("daojishibiao");
    if (seconds == kFirstAlarm || seconds == kSecondAlarm)
        playSound("bgm/Clock.mp3");
    if (seconds == kFirstAlarm) {
        if (auto* text = hud<Text>("TextClock"))
            text->setTextColor(kTextRed);
        // Swings without end, until countDown() stops it at zero.
        if (alarmClock)
            alarmClock->runAction(act::forever(act::sequence({act::rotateTo(0.1f, 20), act::rotateTo(0.1f, -20)})));
    }
    // A defence that lasts until the time is up is won.
    if (seconds < 1) {
        if (alarmClock)
            alarmClock->stopAllActions();
        gameEnd(true);
    }
}

void CellSceneGame::checkBreakout()
{
    // Without a squad and with fewer than 50 leaves the player is offered a second chance instead
    // of being beaten at once.
    if (playerWormLayer->isEmpty() && leaves < kLeavesForAGun)
        return resurgenceHit();
    // The finish line lies 100 in front of the enemy's base, and a squad is through when it is
    // nearer to it than its stop range plus 50. With the base at 3000 and a stop range of 100,
    // that is any place between 2750 and 3050.
    const auto isThrough = [this](const Worm* worm) {
        const float distance = std::abs(enemyBase->getPositionX() - kFinishLineDepth - worm->getPositionX());
        return distance < static_cast<float>(worm->stopRange + kFinishLineSlack);
    };
    // The test for `enemyBase` has to stay first, because isThrough() uses the base without
    // asking. The guards must all be gone too; one squad at the line is then enough.
    if (enemyBase && enemyWormLayer->isEmpty() && std::ranges::any_of(playerWormLayer->worms(), isThrough))
        gameEnd(true);
}

std::string CellSceneGame::clockText() const
{
    // 125 seconds read as "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void CellSceneGame::setTimeText()
{
    if (auto* text = hud<Text>("TextClock"))
        text->setString(clockText());
    // Goes by the reading of the clock, so the hint changes at each multiple of five, whether the
    // time runs up or down.
    if (seconds % kHintEverySeconds == 0)
        setHint();
}

void CellSceneGame::setHint()
{
    if (auto* text = hud<Text>("Text_Hint"))
        text->setString(gameData().getHint());
}
