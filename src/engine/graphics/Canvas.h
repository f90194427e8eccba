#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace vela2d {

/// Where and how a node's own space appears on the screen.
struct Brush {
    Transform toWorld;
    Color tint;
    bool additive = false;
};

/// What a frame is drawn on, in design coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws the pixels `source`, counted from the texture's top left, over `target` in the brush's space.
    virtual void drawImage(const Texture& texture, const Rect& source, const Rect& target, const Brush& brush) = 0;
    /// Fills `target` with the brush's tint.
    virtual void fill(const Rect& target, const Brush& brush) = 0;

    /// Calls `draw` with everything outside `area`, in world coordinates, cut off.
    template <class Draw>
    void clipped(const Rect& area, Draw draw)
    {
        const std::optional<Rect> outer = clip;
        const Rect inner = outer ? outer->intersection(area) : area;
        if (inner.size().empty())
            return;
        applyClip(clip = inner);
        draw();
        applyClip(clip = outer);
    }

protected:
    virtual void applyClip(const std::optional<Rect>& area) = 0;

private:
    std::optional<Rect> clip;
};

} // namespace vela2d
