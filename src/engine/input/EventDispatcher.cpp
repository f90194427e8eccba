/*
 * Keeps keys and touches in one queue, in order of arrival, and delivers them until a key or the
 * end of a touch has gone out. A press picks the front-most widget under it, and that widget hears
 * the rest of the touch wherever it moves. An enclosing widget may hear the touch too. It is told
 * first, so that its drag can turn the inner widget's release into a cancel.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/widgets/Panel.h"

namespace vela2d {
namespace {

/// More than this are a stall's backlog, which the player no longer means.
constexpr std::size_t kMostWaitingKeys = 16;

/// The front-most widget that takes touches at a point.
Widget* widgetAt(const Node& parent, Vec2 point)
{
    const auto& children = parent.getChildren();
    for (auto next = children.rbegin(); next != children.rend(); ++next) {
        const NodePtr& child = *next;
        const auto* panel = dynamic_cast<Panel*>(child.get());
        // A hidden child takes everything inside it out of the search, and so does a clipping
        // panel when the point lies outside it.
        if (!child->isVisible() || (panel && panel->isClippingEnabled() && !panel->hitTest(point)))
            continue;
        if (Widget* inner = widgetAt(*child, point))
            return inner;
        auto* widget = dynamic_cast<Widget*>(child.get());
        if (widget && widget->isTouchEnabled() && widget->isEnabled() && widget->hitTest(point))
            return widget;
    }
    return nullptr;
}

/// The widget that hears a touch on `inner` as well; null when `inner` swallows it.
Widget* sharerOf(const Widget& inner)
{
    if (inner.isSwallowTouches())
        return nullptr;
    // Only the nearest enclosing widget that takes touches is chosen, so at most two widgets hear
    // a touch.
    for (Node* outer = inner.getParent(); outer; outer = outer->getParent())
        if (auto* widget = dynamic_cast<Widget*>(outer); widget && widget->isTouchEnabled() && widget->isEnabled())
            return widget;
    return nullptr;
}

} // namespace

void EventDispatcher::addKeyboardListener(const std::shared_ptr<KeyboardListener>& listener)
{
    std::erase_if(listeners, [](const auto& known) { return known.expired(); });
    listeners.push_back(listener);
}

void EventDispatcher::postKey(KeyCode key)
{
    // Waiting touches count towards the limit but are never dropped themselves, as a lost release
    // would leave a touch unfinished.
    if (queue.size() < kMostWaitingKeys)
        queue.push_back(key);
}

void EventDispatcher::dispatch(const Node* scene)
{
    while (!queue.empty()) {
        const auto event = queue.front();
        queue.pop_front();
        if (const auto* key = std::get_if<KeyCode>(&event))
            return dispatchKey(*key);
        const Touch touch = std::get<Touch>(event);
        dispatchTouch(scene, touch);
        // With a press, a release and a key waiting, this call delivers the first two and the next
        // call delivers the key.
        if (touch.type == TouchEventType::Ended)
            return;
    }
}

void EventDispatcher::dispatchKey(KeyCode key)
{
    // The loop runs over a copy because a callback may add a listener, which changes the vector.
    // The lock keeps each listener alive during its callback.
    for (const auto& known : std::vector(listeners))
        if (const auto listener = known.lock())
            if (listener->node && listener->node->isRunning() && listener->onKeyReleased)
                listener->onKeyReleased(key);
}

void EventDispatcher::dispatchTouch(const Node* scene, Touch touch)
{
    if (touch.type == TouchEventType::Began)
        touched = scene ? widgetAt(*scene, touch.point) : nullptr;
    Widget* widget = touched;
    if (!widget)
        return;
    // A widget that has gone from view during the touch gets a cancel in place of the event, and
    // hears nothing more until another press picks it.
    const TouchEventType type = widget->isShown() ? touch.type : TouchEventType::Canceled;
    if (type == TouchEventType::Ended || type == TouchEventType::Canceled)
        touched = nullptr;
    Widget* sharer = sharerOf(*widget);
    if (sharer)
        sharer->handleTouch(type, touch.point);
    const bool endsDrag = type == TouchEventType::Ended && sharer && sharer->isBeingDragged();
    widget->handleTouch(endsDrag ? TouchEventType::Canceled : type, touch.point);
}

} // namespace vela2d
