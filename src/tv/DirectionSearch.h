#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>

namespace Tv {

enum class Direction { Up, Down, Left, Right };

/// A control as the search sees it. Its tag is group × 100 + priority.
struct Spot {
    vela2d::Vec2 position;
    int tag = 0;
};

inline constexpr int kTagsPerGroup = 100;

/// Which of `spots` an arrow key leads to. Only those strictly in that direction count, and those of another group only
/// when the own group has none there. Among them the nearest row wins (rows are exactly equal coordinates), then the
/// least sidestep, then the closest tag, then the first.
std::optional<std::size_t> searchDirection(Spot from, Direction direction, std::span<const Spot> spots);

} // namespace Tv
