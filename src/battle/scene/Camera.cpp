// Keeps the front of the fighting in view, and shakes it.

#include "battle/CellSceneGame.h"
#include "battle/bosses/Boss.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"

#include <algorithm>

using namespace vela2d;

void CellSceneGame::startCamera()
{
    timers.repeat("controlsCamera", 0, [this] { controlsCamera(); });
}

void CellSceneGame::controlsCamera()
{
    const Node* target = cameraOn && !paused ? cameraTarget() : nullptr;
    if (!target)
        return;
    const float width = screenSize().width;
    // Puts the target in the middle of the screen, but never shows anything beyond the map. With a
    // screen of 1280 and a map of 3000, x stays between -1720 and 0: a target at 2000 gives -1360,
    // one at 300 gives 0, one at 2900 gives -1720.
    const float x = std::max(std::min(width / 2 - target->getPositionX(), 0.f), width - mapWidth);
    mapLayer->setPositionX(x);
    // Half the speed of the map makes the background look farther away.
    backgroundLayer->setPositionX(x / 2);
}

const Node* CellSceneGame::cameraTarget() const
{
    if (guideSquad && guideSquad->getParent())
        return guideSquad;
    // The player's squads advance to the right, so the largest x is the front; for the enemy it is
    // the smallest. The boss counts only when neither side has a squad, and without one the view
    // stays where it is.
    if (!playerWormLayer->isEmpty())
        return std::ranges::max_element(playerWormLayer->getChildren(), {}, &Node::getPositionX)->get();
    if (!enemyWormLayer->isEmpty())
        return std::ranges::min_element(enemyWormLayer->getChildren(), {}, &Node::getPositionX)->get();
    return boss;
}

void CellSceneGame::doMapShakeAction(int times, float duration, float amplitude, bool vertical)
{
    // The shake moves the layer by offsets that add up to nothing. One broken off halfway would
    // leave the layer displaced, so the height is put back to 0 before the next begins.
    mapLayer->stopAction(shakeAction);
    mapLayer->setPositionY(0);
    const Vec2 out = vertical ? Vec2{0, amplitude} : Vec2{amplitude, 0};
    shakeAction = act::repeat(
        act::sequence({act::moveBy(duration, out), act::moveBy(2 * duration, out * -2), act::moveBy(duration, out)}),
        times);
    mapLayer->runAction(shakeAction);
}
