#include "engine/widgets/LoadingBar.h"

namespace vela2d {

void LoadingBar::draw(Canvas& canvas, const Brush& brush) const
{
    const Rect whole = localBounds();
    Rect filled = whole;
    (direction == Direction::BottomToTop ? filled.height : filled.width) *= percent / 100;
    if (direction == Direction::RightToLeft)
        filled.x = whole.right() - filled.width;
    // A sliced bar keeps its rounded end; a plain one is uncovered.
    picture.draw(canvas, brush, picture.isSliced() ? filled : whole, filled);
}

} // namespace vela2d
