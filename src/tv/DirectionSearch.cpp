/*
 * Picks the control that an arrow key leads to by narrowing a list of indexes in turn: nearest
 * row, least sidestep, closest tag. Positions are first turned by facing so that the key's
 * direction is growing x, and one comparison serves all four keys.
 */
#include "tv/DirectionSearch.h"

#include <algorithm>
#include <vector>

namespace Tv {
namespace {

constexpr float kReach = 10000;

/// The position with the key's direction as x and the other axis as y.
vela2d::Vec2 facing(Direction direction, vela2d::Vec2 position)
{
    // For Up, (3, 5) becomes (5, 3); for Left, it becomes (-3, 5).
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const float sign = direction == Direction::Up || direction == Direction::Right ? 1 : -1;
    return vertical ? vela2d::Vec2{position.y * sign, position.x} : vela2d::Vec2{position.x * sign, position.y};
}

/// Keeps the candidates whose cost is the least, provided that it is within the limit.
template <class Cost>
void keepCheapest(std::vector<std::size_t>& candidates, float limit, Cost cost)
{
    // If no cost is within the limit, the limit stays below them all and the list ends up empty.
    for (const std::size_t candidate : candidates)
        limit = std::min(limit, cost(candidate));
    std::erase_if(candidates, [&](std::size_t candidate) { return cost(candidate) != limit; });
}

} // namespace

std::optional<std::size_t> searchDirection(Spot from, Direction direction, std::span<const Spot> spots)
{
    const vela2d::Vec2 start = facing(direction, from.position);
    const auto place = [&](std::size_t i) { return facing(direction, spots[i].position); };
    const auto nearestRow = [&](bool ownGroupOnly) {
        std::vector<std::size_t> row;
        // Tags 105 and 130 share a group, since both give 1 when divided by 100.
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (place(i).x > start.x && (!ownGroupOnly || spots[i].tag / kTagsPerGroup == from.tag / kTagsPerGroup))
                row.push_back(i);
        keepCheapest(row, start.x + kReach, [&](std::size_t i) { return place(i).x; });
        return row;
    };

    std::vector<std::size_t> best = nearestRow(true);
    if (best.empty())
        best = nearestRow(false);
    if (best.size() > 1)
        keepCheapest(best, kReach, [&](std::size_t i) { return std::abs(place(i).y - start.y); });
    if (best.size() > 1)
        keepCheapest(best, kReach - 1,
                     [&](std::size_t i) { return static_cast<float>(std::abs(spots[i].tag - from.tag)); });
    // Erasing keeps the order, so of equal candidates the lowest index wins.
    return best.empty() ? std::nullopt : std::optional(best.front());
}

} // namespace Tv
