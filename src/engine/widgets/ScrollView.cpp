/*
 * Moves an inner container behind a clipped window as a touch drags. handleTouch() works out the
 * wanted position and moveInnerTo() keeps it within bounds.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace vela2d {
namespace {

/// A touch that wanders less than this is still a click.
constexpr float kDragThreshold = 8;

} // namespace

ScrollView::ScrollView()
{
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner->setCascadeColorEnabled(true);
    inner->setCascadeOpacityEnabled(true);
    addChild(inner);
}

void ScrollView::setInnerContainerSize(Size area)
{
    inner->setContentSize(area);
    // The old position may be out of range for the new size.
    moveInnerTo(inner->getPosition());
}

void ScrollView::handleTouch(TouchEventType type, Vec2 point)
{
    const Vec2 local = convertToNodeSpace(point);
    if (type == TouchEventType::Began) {
        touchStart = local;
        innerStart = inner->getPosition();
        dragged = false;
    }
    // Once set, this holds until the next touch begins, so returning to the start does not make a
    // click of a drag.
    dragged = dragged || (local - touchStart).length() > kDragThreshold;
    if (dragged)
        moveInnerTo(innerStart + local - touchStart);
    Panel::handleTouch(type, point);
}

void ScrollView::moveInnerTo(Vec2 wanted)
{
    const Rect window = localBounds();
    const Size overhang = inner->getContentSize() - window.size();
    // A window 300 wide at 0 over an area of 500 allows x from -200 to 0. For a smaller area the
    // overhang counts as 0, which keeps the lower bound from passing the upper.
    inner->setPosition({std::clamp(wanted.x, window.x - std::max(overhang.width, 0.f), window.x),
                        std::clamp(wanted.y, window.y - std::max(overhang.height, 0.f), window.y)});
}

} // namespace vela2d
