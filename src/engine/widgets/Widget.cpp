/*
 * Turns touches into highlighting, listener calls and clicks, and lets focus and pressing decide
 * the zoom. Every change of either state goes through updateZoom().
 */
#include "engine/widgets/Widget.h"

#include "engine/graphics/Canvas.h"

namespace vela2d {

void Widget::setFocused(bool focus)
{
    focused = focus;
    updateZoom();
    for (const NodePtr& child : getChildren())
        if (child->origin.onlyWhenFocused)
            child->setVisible(focus);
}

void Widget::setHighlighted(bool highlight)
{
    highlighted = highlight;
    updateZoom();
}

void Widget::handleTouch(TouchEventType type, Vec2 point)
{
    const bool inside = hitTest(point);
    // Changed before the listener is told, so a release outside also brings no click.
    if (type == TouchEventType::Ended && !inside)
        type = TouchEventType::Canceled;
    // Sliding off the widget ends the highlight, and sliding back on restores it.
    setHighlighted(inside && (type == TouchEventType::Began || type == TouchEventType::Moved));

    // Listeners are called as copies, since one may replace itself.
    if (const TouchListener listener = touchListener)
        listener(this, type);
    if (type == TouchEventType::Ended)
        onClicked();
}

void Widget::onClicked()
{
    if (const ClickListener listener = clickListener)
        listener(this);
}

void Widget::sendEvent(int value)
{
    if (const EventListener listener = eventListener)
        listener(this, value);
}

void Widget::drawWithChildren(Canvas& canvas, const Brush& brush) const
{
    constexpr Color kDimmed{140, 140, 150};
    Node::drawWithChildren(canvas, bright ? brush : Brush{brush.toWorld, brush.tint * kDimmed});
}

void Widget::updateZoom()
{
    // Pressing overrides the focus scale rather than multiplying it: a press zoom of 0.1 gives 1.1
    // even with a focus scale of 1.2. A press zoom of 0 leaves the focus scale in force.
    setZoom(highlighted && pressZoom != 0 ? 1 + pressZoom : focused ? focusScale : 1);
}

} // namespace vela2d
