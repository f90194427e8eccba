#pragma once

#include "engine/widgets/LoadingBar.h"

/// The hit-point bar of a base or a boss. It grows from its position to the right, and a second bar trails behind the
/// first to show what was just lost.
class TrailingBar : public vela2d::Node {
public:
    TrailingBar(vela2d::Vec2 position, float rotation);

    void setPercent(float percent);

private:
    vela2d::LoadingBar* addBar(const std::string& image);

    vela2d::LoadingBar* hpTrailBar;
    vela2d::LoadingBar* hpBar;
};
