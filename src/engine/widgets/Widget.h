#pragma once

#include "engine/scene/Node.h"

namespace vela2d {

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// A node of the interface: it can take touches and the focus, and tells one listener of each kind what happens to it.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Node* sender, TouchEventType)>;
    using ClickListener = std::function<void(Node* sender)>;
    using EventListener = std::function<void(Node* sender, int value)>;

    Widget() { setAnchorPoint({0.5f, 0.5f}); }

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enable) { touchEnabled = enable; }
    /// A touch that is not swallowed also reaches the nearest widget around this one that takes touches.
    bool isSwallowTouches() const { return swallowsTouches; }
    void setSwallowTouches(bool swallow) { swallowsTouches = swallow; }
    /// A disabled widget lets touches through.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable) { enabled = enable; }
    /// A widget that is not bright is drawn dimmed.
    void setBright(bool light) { bright = light; }

    /// With the focus, the widget grows by its focus scale and shows the children that its layout keeps for that.
    void setFocused(bool focus);
    void setFocusScale(float factor) { focusScale = factor; }
    /// A widget is highlighted while it is pressed, and grows by its press zoom, a fraction, meanwhile.
    void setHighlighted(bool highlight);
    bool isHighlighted() const { return highlighted; }
    void setPressZoom(float fraction) { pressZoom = fraction; }

    void setTouchListener(TouchListener listener) { touchListener = std::move(listener); }
    void setClickListener(ClickListener listener) { clickListener = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener = std::move(listener); }

    /// Points are in world coordinates.
    virtual bool hitTest(Vec2 point) const { return localBounds().contains(convertToNodeSpace(point)); }
    /// A touch that ends outside the widget reaches its listener as cancelled.
    virtual void handleTouch(TouchEventType type, Vec2 point);
    /// The touch has become a drag, and is no longer a click on anything inside.
    virtual bool isBeingDragged() const { return false; }

protected:
    virtual void onClicked();
    void sendEvent(int value);
    void drawWithChildren(Canvas& canvas, const Brush& brush) const override;

private:
    void updateZoom();

    TouchListener touchListener;
    ClickListener clickListener;
    EventListener eventListener;
    float focusScale = 1;
    float pressZoom = 0;
    bool touchEnabled = false;
    bool swallowsTouches = true;
    bool enabled = true;
    bool bright = true;
    bool focused = false;
    bool highlighted = false;
};

} // namespace vela2d
