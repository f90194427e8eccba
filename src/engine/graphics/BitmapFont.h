#pragma once

#include "engine/graphics/Texture.h"

#include <unordered_map>

namespace vela2d {

/// Characters that are patches of one picture.
struct BitmapFont {
    struct Glyph {
        Rect source;
        Vec2 offset; ///< of the patch's top left from the pen at the top of the line, y downwards
        float advance = 0;
    };

    /// Reads the "common", "page" and "char" lines of a ".fnt" text file, once; null when that fails.
    static std::shared_ptr<const BitmapFont> load(const std::string& name);
    /// Cuts a picture into equal cells, which stand for the characters from `first` on.
    static std::shared_ptr<const BitmapFont> fromCells(const std::string& image, Size cell, char32_t first);

    TexturePtr texture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace vela2d
