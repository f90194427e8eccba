#pragma once

#include "engine/graphics/Canvas.h"

namespace vela2d {

/// The widths of a picture's four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A texture and the way it covers a rectangle: stretched whole, or as nine slices of which the corners keep their
/// size. Do not turn a sliced one: without a graphics card, seams show between its slices.
struct Picture {
    TexturePtr texture;
    Insets slice;
    bool additive = false;

    Size size() const { return texture ? texture->getSize() : Size{}; }
    bool isSliced() const { return slice != Insets{}; }

    void draw(Canvas& canvas, Brush brush, const Rect& target) const { draw(canvas, brush, target, target); }
    /// Draws only what lies within `shown`.
    void draw(Canvas& canvas, Brush brush, const Rect& target, const Rect& shown) const;
};

} // namespace vela2d
