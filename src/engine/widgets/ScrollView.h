#pragma once

#include "engine/widgets/Panel.h"

namespace vela2d {

/// A window onto a larger area, which a touch drags about. What scrolls is added to the inner container.
class ScrollView : public Panel {
public:
    ScrollView();

    Node* getInnerContainer() const { return inner.get(); }
    /// An area that is smaller than the window rests at its bottom left.
    void setInnerContainerSize(Size area);

    void handleTouch(TouchEventType type, Vec2 point) override;
    bool isBeingDragged() const override { return dragged; }

private:
    void moveInnerTo(Vec2 wanted);

    NodePtr inner = std::make_shared<Node>();
    Vec2 touchStart;
    Vec2 innerStart;
    bool dragged = false;
};

} // namespace vela2d
