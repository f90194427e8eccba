#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/scene/Node.h"

#include <array>

/// The numbers that pop out of a squad, a base or a boss when it is hurt or healed, rise and fade. Only a few can be
/// read at once, so in a hail of hits each new number takes the place of the oldest. A hit only makes a note; the
/// lettering waits until the number is drawn.
class RisingNumbers : public vela2d::Node {
public:
    enum class Kind { Harm, Cure };

    RisingNumbers();

    void add(Kind kind, int value, vela2d::Vec2 from, bool critical = false);

    /// A point up to 20 px right of and above `corner`, so that numbers in quick succession do not hide each other.
    static vela2d::Vec2 scattered(vela2d::Vec2 corner);

private:
    static constexpr std::size_t kMostAtOnce = 6;

    struct Number {
        Kind kind = Kind::Harm;
        int value = 0;
        vela2d::Vec2 from;
        bool critical = false;
        float bornAt = -INFINITY;
    };

    void draw(vela2d::Canvas& canvas, const vela2d::Brush& brush) const override;

    float clock = 0;
    std::size_t oldest = 0;
    std::array<Number, kMostAtOnce> numbers;
    mutable std::array<vela2d::TextBlock, kMostAtOnce> lettering;
};
