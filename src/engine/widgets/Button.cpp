/*
 * Keeps the caption's box in step with the button's size and draws it over the picture.
 */
#include "engine/widgets/Button.h"

namespace vela2d {

void Button::setTitleStyle(TextStyle style)
{
    constexpr Size kPadding{16, 0};
    // Any box in the given style is replaced: a button 100 wide leaves 84 for the caption.
    style.box = getContentSize() - kPadding;
    caption.setStyle(std::move(style));
}

void Button::setContentSize(Size to)
{
    ImageView::setContentSize(to);
    setTitleStyle(getTitleStyle());
}

void Button::draw(Canvas& canvas, const Brush& brush) const
{
    constexpr Color kPressed{215, 215, 215};
    ImageView::draw(canvas, isHighlighted() ? Brush{brush.toWorld, brush.tint * kPressed} : brush);
    Rect face = localBounds();
    // With slices of 14 below and 6 above, the caption moves up by 4.
    face.y += (picture.slice.bottom - picture.slice.top) / 2; // a thicker lower edge is the button's side, not its face
    caption.draw(canvas, brush, face);
}

} // namespace vela2d
