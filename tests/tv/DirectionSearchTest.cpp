/*
 * Checks how the search picks the next control for an arrow key. Each case is written once,
 * relative to the heading, and then turned into all four directions around one starting point.
 */
#include "tv/DirectionSearch.h"

#include <gtest/gtest.h>

namespace {

using namespace Tv;

TEST(DirectionSearch, FindsTheSameControlInAllFourDirections)
{
    // From a control with the tag 105. Positions are (to the side, ahead).
    const struct {
        const char* what;
        std::vector<Spot> spots;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"nothing beside or behind", {{{50, 0}, 101}, {{0, -10}, 101}}, std::nullopt},
        {"the nearest row, however far aside", {{{0, 100}, 101}, {{400, 99.5f}, 101}}, 1},
        {"the best aligned of a row", {{{-50, 100}, 104}, {{10, 100}, 199}, {{50, 100}, 106}}, 1},
        {"then the closest tag", {{{-50, 100}, 101}, {{50, 100}, 107}}, 1},
        {"then the first", {{{50, 100}, 106}, {{-50, 100}, 104}}, 0},
        {"the own group before a nearer one", {{{0, 10}, 205}, {{0, 300}, 100}}, 1},
        {"another group when the own has none", {{{0, -10}, 101}, {{0, 300}, 205}, {{0, 200}, -1}}, 2},
        {"nothing out of reach", {{{0, 10001}, 101}}, std::nullopt},
    };
    const std::pair<Direction, vela2d::Vec2> headings[] = {
        {Direction::Up, {0, 1}}, {Direction::Down, {0, -1}}, {Direction::Left, {-1, 0}}, {Direction::Right, {1, 0}}};
    const vela2d::Vec2 from{480, 270};
    // The inner loop copies each case, because its spots are overwritten with turned positions and
    // the next direction needs the originals.
    for (const auto& [direction, ahead] : headings)
        for (auto [what, spots, expected] : cases) {
            // For {50, 100}, Right gives (580, 320) and Down gives (430, 170).
            for (Spot& spot : spots)
                spot.position = from + ahead * spot.position.y + vela2d::Vec2{ahead.y, ahead.x} * spot.position.x;
            EXPECT_EQ(searchDirection({from, 105}, direction, spots), expected)
                << what << ", direction " << int(direction);
        }
}

} // namespace
