/*
 * Stacks three bars: a background, a trail and the current hit points. setPercent moves the front
 * bar at once and lets the trail shrink or grow after it.
 */
#include "battle/display/TrailingBar.h"

#include "engine/actions/Actions.h"

using namespace vela2d;

namespace {

constexpr int kBarZ = 20;
constexpr float kTrailSeconds = 0.5f;

} // namespace

TrailingBar::TrailingBar(Vec2 position, float rotation)
{
    setPosition(position);
    setRotation(rotation);
    setLocalZOrder(kBarZ);
    addBar("xuetiao/jidiBack.png");
    hpTrailBar = addBar("xuetiao/jidi2.png");
    hpBar = addBar("xuetiao/jidi.png");
}

void TrailingBar::setPercent(float percent)
{
    hpBar->setPercent(percent);
    // Otherwise an earlier scaling would pull against the new one.
    hpTrailBar->stopAllActions();
    // 40 percent becomes a horizontal scale of 0.4.
    hpTrailBar->runAction(act::scaleTo(kTrailSeconds, {hpBar->getPercent() / 100, 1}));
}

LoadingBar* TrailingBar::addBar(const std::string& image)
{
    auto* bar = addNew<LoadingBar>();
    bar->loadTexture(image);
    // Anchored at the left end, which stays put while the bar is scaled.
    bar->setAnchorPoint({0, 0.5f});
    return bar;
}
