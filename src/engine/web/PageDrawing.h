#pragma once

#include "engine/graphics/TextBlock.h"

#include <variant>

namespace vela2d {

/// A page once it is laid out: its patches of colour, pictures and words from back to front, ready to be drawn in
/// every frame. The page's top left corner is the origin, so all of it lies below 0.
class PageDrawing {
public:
    using Content = std::variant<Color, TexturePtr, TextBlock>;

    /// Nothing of `content` shows outside `limit`.
    void add(Content content, const Rect& area, const Rect& limit);
    void draw(Canvas& canvas, const Brush& brush) const;

    /// The words, in the order in which they are drawn.
    const std::string& text() const { return words; }

private:
    struct Item {
        Content content;
        Rect area;
        Rect shown;
    };

    std::vector<Item> items;
    std::string words;
};

} // namespace vela2d
