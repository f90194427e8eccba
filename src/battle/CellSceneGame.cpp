// The battle's life and its pauses.

#include "battle/CellSceneGame.h"

#include "battle/DataStore.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/core/Scheduler.h"
#include "ui/UIManager.h"

using namespace vela2d;
using quxanta::UIFunc;

namespace {

// Holds the one strong reference through which the current battle is found; it is empty between
// battles.
struct Owner : Singleton<Owner> {
    std::shared_ptr<CellSceneGame> battle;
};

// Returns a reference, so that callers can fill the slot or empty it.
std::shared_ptr<CellSceneGame>& instance()
{
    return Owner::getInstance()->battle;
}

} // namespace

CellSceneGame* CellSceneGame::getInstance()
{
    if (!instance()) {
        // The slot is filled before init runs, so code reached from init that asks for the battle
        // gets this one and does not make a second.
        instance() = std::make_shared<CellSceneGame>();
        instance()->init();
    }
    return current();
}

CellSceneGame* CellSceneGame::current()
{
    return instance().get();
}

CellSceneGame::CellSceneGame()
    : mapLayer(std::make_shared<Node>()), backgroundLayer(std::make_shared<Node>()),
      playerWormLayer(std::make_shared<WormLayer>()), enemyWormLayer(std::make_shared<WormLayer>()),
      leaves(gameData().baseParameters.leafInitial.wholeAt(playerRecord().baseLeafLevel))
{
}

void CellSceneGame::deleteCellSceneGame()
{
    // Timers go first, so none can fire on a battle whose nodes have been removed.
    timers.cancelAll();
    if (battleRoot) {
        battleRoot->removeAllChildren();
        battleRoot->removeFromParent();
    }
    // The slot gives up its pointer, so that the next getInstance makes a new battle. The object
    // must last a little longer, because this very method is still running on it.
    Scheduler::getInstance()->keepUntilFrameEnd(std::move(instance()));
    quxanta::UIManager::getInstance()->removeAllRoot();
}

int CellSceneGame::leafCap()
{
    return gameData().baseParameters.leafMax.wholeAt(playerRecord().baseLeafLevel);
}

int CellSceneGame::squadLengthCap()
{
    return gameData().baseParameters.teamMaxLength.wholeAt(playerRecord().baseTeamLevel);
}

void CellSceneGame::pause()
{
    paused = true;
    // While the tutorial shows how leaves grow, only the clock is stopped and the other timers run
    // on. In every other case all timers are held, to be released by resume.
    if (isWaitingForLeaves())
        timers.cancel("time");
    else
        timers.setHeld(true);
    UIFunc::pauseAllChildrenTarget(mapLayer.get());
}

void CellSceneGame::resume()
{
    // A fall or the end of the battle is final here: closing a popup afterwards removes it but
    // sets nothing moving.
    if (holdingStill || ended)
        return;
    paused = false;
    timers.setHeld(false);
    // Starts from the root, not from the map as pause does, so it covers the interface's nodes as
    // well.
    UIFunc::resumeAllChildrenTarget(battleRoot.get());
}

void CellSceneGame::holdStillFor(Node& falling)
{
    cameraOn = false;
    holdingStill = true;
    // Everything on the map is stopped first, and then the falling node and its children are woken
    // again. In the opposite order they would stop too. With holdingStill set, a later resume does
    // nothing.
    pause();
    falling.resume();
    UIFunc::resumeAllChildrenTarget(&falling);
}

void CellSceneGame::addToMap(const NodePtr& node, int z)
{
    mapLayer->addChild(node, z);
    // pause reached only the nodes that were on the map at the time, so a latecomer has to be
    // paused by itself.
    if (paused)
        node->pause();
}

Node* CellSceneGame::openPopup(const std::string& path, Vec2 position)
{
    pause();
    const NodePtr popup = loadLayout(path, position);
    // Added to the root, not to the map, which has just been paused.
    battleRoot->addChild(popup);
    refocus();
    return popup.get();
}

void CellSceneGame::closePopup(Node* popup)
{
    popup->removeFromParent();
    // Resuming may be refused, but the focus is renewed in either case, since the popup that held
    // the keys is gone.
    resume();
    refocus();
}

void CellSceneGame::repeatAtRate(std::string key, float timesPerSecond, std::function<void()> tick)
{
    // Turns a rate into an interval: 4 times a second gives 0.25 seconds. The check also prevents
    // a division by zero and turns away negative rates.
    if (timesPerSecond > 0)
        timers.repeat(std::move(key), 1 / timesPerSecond, std::move(tick));
}
