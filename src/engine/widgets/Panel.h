#pragma once

#include "engine/widgets/Widget.h"

namespace vela2d {

/// A rectangle, anchored at its bottom left, that may be filled with a colour and may cut off its children.
class Panel : public Widget {
public:
    Panel() { setAnchorPoint({}); }

    void setBackgroundColor(Color color) { background = color; }
    void setClippingEnabled(bool clip) { clipping = clip; }
    bool isClippingEnabled() const { return clipping; }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override;
    void drawWithChildren(Canvas& canvas, const Brush& brush) const override;

private:
    Color background = kTransparent;
    bool clipping = false;
};

} // namespace vela2d
