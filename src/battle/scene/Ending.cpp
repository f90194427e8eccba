// A breakout's second chance, and the screens of victory and defeat with what a victory pays.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/bases/JiDi.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "engine/actions/Actions.h"

#include <fmt/format.h>

#include <utility>

using namespace vela2d;

namespace {

constexpr int kResurgencePrice = 100;
constexpr int kResurgenceLeaves = 1000;
constexpr int kGoldPerPassNumber = 2;
constexpr float kRewardSumSeconds = 2;
constexpr float kStarChimeSeconds = 0.5f;

} // namespace

void CellSceneGame::resurgenceHit()
{
    addSearchPath("JiXuZhanDou");
    Node* box = openPopup("JiXuZhanDou/MainScene.csb");
    onKey(box, "resurgenceHit_btnResurgence", Tv::NodeCallBack_Enter, [this, box] {
        // Without enough money the box stays open, and the player can still give up with Back.
        if (!canAfford(kResurgencePrice))
            return;
        gameData().minusMoney(kResurgencePrice);
        leaves += kResurgenceLeaves;
        setLeafText();
        closePopup(box);
    });
    // Back on the same button turns the offer down, and the battle is lost.
    onKey(box, "resurgenceHit_btnResurgence", Tv::NodeCallBack_Back, [this, box] {
        box->removeFromParent();
        gameEnd(false);
    });
}

void CellSceneGame::gameEnd(bool win)
{
    // Only the first call counts. The clock may report an end again later, and without this the
    // reward would be paid twice and a second result opened.
    if (std::exchange(ended, true))
        return;
    cameraOn = false;
    addSearchPath("GameWin");
    addSearchPath("GameLose");
    if (win)
        showVictory();
    else
        showDefeat();
}

void CellSceneGame::showVictory()
{
    Node* result = openPopup("GameWin/MainScene_win.csb");
    playNestedOnce(result);
    // 36000 degrees in 1800 seconds make 20 degrees a second, one turn in 18 seconds, for half an
    // hour.
    if (Node* shine = result->findDescendant("shine"))
        shine->runAction(act::rotateBy(1800, 36000));

    // A defence ends when its time is up, so the time would say nothing; the life left to the base
    // is shown instead.
    if (passModel == PassModel::Defence) {
        showNode(result, "gameWin_bloodBack");
        if (auto* life = result->findDescendant<LoadingBar>("gameWin_BloodBar"))
            life->setPercent(percentOf(playerBase->hp, playerBase->maxHp));
    } else {
        showNode(result, "gameWin_timeBack");
        writeText(result, "gameWin_Text_time", clockText());
    }
    payReward(*result);
    awardStars(*result);
    gameData().newPlayerGuide = false;

    onKey(result, "win_btnMenu", Tv::NodeCallBack_Enter, [this] { btnMenuCallback(); });
    onKey(result, "win_btnRestart", Tv::NodeCallBack_Enter, [this] { btnRestartCallback(); });
    onKey(result, "win_btnNext", Tv::NodeCallBack_Enter, [this] { btnChoosePassCallback(); });
}

void CellSceneGame::payReward(Node& result)
{
    const int reward = kGoldPerPassNumber * gameData().currentPass;
    // Has to be written before the money is added, since it shows the old sum and the reward
    // apart: with 300 gold, pass 7 reads "300+14". Two seconds later the text changes to the new
    // sum, 314.
    writeText(&result, "gameWin_goldText", fmt::format("{}+{}", playerRecord().gold, reward));
    gameData().addMoney(reward);
    result.after(kRewardSumSeconds,
                 [&result] { writeText(&result, "gameWin_goldText", std::to_string(playerRecord().gold)); });
}

void CellSceneGame::awardStars(Node& result)
{
    // `best` refers to the stored record itself, so the assignment changes what is saved next. A
    // poorer result does not overwrite a better one.
    int& best = gameData().starsOf(gameData().currentPass);
    best = std::max(best, stars);
    gameData().savePassGata();
    GameData::saveDataForServer();

    // The first star needs no test here; only the second and third are shown or hidden by the
    // count.
    showNode(&result, "gameWin_pass_star2", stars >= 2);
    showNode(&result, "gameWin_pass_star3", stars >= 3);
    // One chime for each star, half a second apart: three stars sound at 0.5, 1 and 1.5 seconds.
    result.runAction(act::repeat(
        act::sequence({act::delay(kStarChimeSeconds), act::call([] { playSound("bgm/Eff_GetStar.mp3"); })}), stars));
}

void CellSceneGame::showDefeat()
{
    Node* result = openPopup("GameLose/MainScene_gameLose.csb");
    playMusic("bgm/loseBgm.mp3", false);
    loopNested(result);
    // Two keys share this button: Enter leaves for the upgrades, Back goes to the menu without
    // asking for them.
    onKey(result, "lose_btnMenu", Tv::NodeCallBack_Enter, [this] { btnUpCallback(); });
    onKey(result, "lose_btnMenu", Tv::NodeCallBack_Back, [this] { btnMenuCallback(); });
}
