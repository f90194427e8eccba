// From the first sight of the map to the start of the fight: a look at the enemy, the mission, and "Ready, go!".

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "engine/actions/Actions.h"

#include <utility>

using namespace vela2d;

namespace {

constexpr float kPanSeconds = 1;
constexpr float kBreakoutPanSeconds = 5; ///< Slow enough to count the guards.
constexpr int kSiegeGoalSeconds = 90;
constexpr float kFirstGuideSeconds = 2;

bool isTutorial()
{
    return gameData().newPlayerGuide;
}

} // namespace

// Outside the tutorial the view goes to the enemy's end, the mission is shown, its button sends
// the view back, and the ready banner leads to gameStart(). The tutorial leaves out the look round
// and the mission.
void CellSceneGame::moveView()
{
    // The map's x is at its lowest when the right edge meets the screen's: a screen of 1280 and a
    // map of 3000 give -1720.
    if (!isTutorial())
        return panTo(screenSize().width - mapWidth, [this] { pushRenWuJieShaoNode(); });
    // Cleared here because no first intro will do it. Otherwise an intro opened from the pause
    // menu would send the view back and start the battle again.
    firstIntro = false;
    addGuideWorm();
    // The camera's timer does not run yet, so the view is set once by hand. This has to come
    // before the pause, during which the camera does nothing.
    controlsCamera();
    battleRoot->runAction(act::call([this] { pause(); }));
    readyGo();
}

void CellSceneGame::panTo(float x, std::function<void()> then)
{
    const float duration = passModel == PassModel::Breakout ? kBreakoutPanSeconds : kPanSeconds;
    // The background goes half as far in the same time, just as in controlsCamera(), so nothing
    // jumps when the camera takes over.
    backgroundLayer->runAction(act::moveTo(duration, {x / 2, 0}));
    mapLayer->runAction(act::sequence({act::moveTo(duration, {x, 0}), act::call(std::move(then))}));
}

/// The mission intro (renwu jieshao).
void CellSceneGame::pushRenWuJieShaoNode()
{
    const NodePtr intro = loadLayout("ZhanDouMoShi/MainScene.csb");
    battleRoot->addChild(intro);
    missionIntro = intro;

    // The figure depends on the mission: the stock of leaves for a breakout, the time to hold out
    // for a defence, and a fixed 90 seconds for a siege.
    const auto [mission, figure] = passModel == PassModel::Breakout  ? std::pair("tuweiModel", yezi)
                                   : passModel == PassModel::Defence ? std::pair("fangshouModel", passTime)
                                                                     : std::pair("gongchengModel", kSiegeGoalSeconds);
    showNode(intro.get(), mission);
    writeText(intro->findDescendant(mission), "Text_Time", std::to_string(figure));
    writeText(intro.get(), "Text_Value", std::to_string(figure));

    refocus();
    onKey(intro.get(), "btnJieShao_OK", Tv::NodeCallBack_Enter, [this] { btnGuanKaJieShao_OKCallback(); });
}

void CellSceneGame::btnGuanKaJieShao_OKCallback()
{
    // Taking the pointer out while removing the node makes a second press harmless.
    if (Node* intro = std::exchange(missionIntro, nullptr))
        intro->removeFromParent();
    // Only the first intro leads on to the start of the battle; one opened later from the pause
    // menu is just closed.
    if (std::exchange(firstIntro, false))
        panTo(0, [this] { readyGo(); });
    refocus();
}

void CellSceneGame::readyGo()
{
    playSound("bgm/Eff_Readygo.mp3");
    const NodePtr banner = loadLayout("ReadyGo/ReadyGo.csb");
    battleRoot->addChild(banner);
    playAndRemove(banner.get(), [this] { gameStart(); });
}

void CellSceneGame::gameStart()
{
    // The tutorial starts only the camera and the clock and leaves the rest to its guide. The
    // resume ends the pause from moveView().
    if (isTutorial()) {
        resume();
        startCamera();
        startClock();
        battleRoot->after(kFirstGuideSeconds, [this] { passGuide(); });
    } else {
        setGameScheduler();
        setBtnCallback();
    }
}

void CellSceneGame::setGameScheduler()
{
    startClock();
    startCamera();
    // In a breakout the leaves do not grow, and the wait for the enemy's waves is not started.
    if (passModel != PassModel::Breakout) {
        startLeafGrowth();
        startEnemyWait();
    }
}
