#pragma once

#include "engine/scene/Node.h"

namespace vela2d {
class Text;
}

/// The numbers that pop out of a squad, a base or a boss when it is hurt or healed, rise and fade. Only a few can be
/// read at once, so in a hail of hits each new number takes the place of the oldest.
class RisingNumbers : public vela2d::Node {
public:
    enum class Kind { Harm, Cure };

    RisingNumbers();

    void add(Kind kind, int value, vela2d::Vec2 from, bool critical = false);

    /// A point up to 20 px right of and above `corner`, so that numbers in quick succession do not hide each other.
    static vela2d::Vec2 scattered(vela2d::Vec2 corner);

private:
    struct Number {
        vela2d::Text* label; ///< a child, and hidden once its time is up
        vela2d::Vec2 from;
        bool critical = false;
        float age = 0;

        void pose() const;
    };

    void update(float seconds);

    std::vector<Number> numbers; ///< the oldest first
};
