#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <vector>

namespace quxanta {

/// Where the cards of a hand lie, for each number of cards.
using CardPositions = std::map<std::size_t, std::vector<vela2d::Vec2>>;

/// How a hand closes up when it holds fewer cards than its layout has slots.
struct CardArrangement {
    enum class HAlignment { Left, Center, Right };

    HAlignment alignment = HAlignment::Left;
    bool selfAdaption = false; ///< a single row keeps its width, spreading out...
    int endCount = 0;          ///< ...as long as a card is taken from at least this many
};

/// Works from the full hand down to one card. Only the last row ever moves.
CardPositions calculateCardsPostion(std::vector<vela2d::Vec2> slots, CardArrangement arrangement);

} // namespace quxanta
