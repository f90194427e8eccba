/*
 * Fills the panel's rectangle unless its colour is fully transparent, and clips if asked.
 */
#include "engine/widgets/Panel.h"

#include "engine/graphics/Canvas.h"

namespace vela2d {

void Panel::draw(Canvas& canvas, const Brush& brush) const
{
    if (background.a > 0)
        canvas.fill(localBounds(), {brush.toWorld, background * brush.tint});
}

void Panel::drawWithChildren(Canvas& canvas, const Brush& brush) const
{
    // The clip surrounds the whole base call, so it holds for everything drawn within it.
    if (clipping)
        canvas.clipped(brush.toWorld(localBounds()), [&] { Widget::drawWithChildren(canvas, brush); });
    else
        Widget::drawWithChildren(canvas, brush);
}

} // namespace vela2d
