#pragma once

#include "engine/widgets/ImageView.h"

namespace vela2d {

/// A picture of which only a share is shown.
class LoadingBar : public ImageView {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop };

    /// Kept from 0 to 100; what is not a number counts as 0.
    void setPercent(float value) { percent = value > 100 ? 100 : value > 0 ? value : 0; }
    float getPercent() const { return percent; }
    void setDirection(Direction growth) { direction = growth; }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    float percent = 100;
    Direction direction = Direction::LeftToRight;
};

} // namespace vela2d
