#pragma once

#include "engine/graphics/Typeface.h"

#include <unordered_map>

namespace vela2d {

/// A font at one size, with the glyphs that have been asked for. Characters that it lacks come from the default font.
class Font {
public:
    /// An empty name is the default font. Fonts are kept for the life of the process.
    static Font& get(const std::string& name, int size);

    Font(Typeface* face, int size) : face(face), size(size) {}

    int getSize() const { return size; }
    int lineHeight() const { return size * 5 / 4; }
    /// From the top of a line; it centres Chinese characters and figures in the line.
    int baseline() const { return (lineHeight() + size * 3 / 4) / 2; }

    int advance(char32_t character) { return glyph(character).advance; }
    /// The character, grown by `outline` pixels on every side.
    const GlyphMask& mask(char32_t character, int outline = 0);

private:
    struct Glyph {
        Typeface* face = nullptr;
        int advance = 0;
        std::unordered_map<int, GlyphMask> masksByOutline;
    };

    Glyph& glyph(char32_t character);

    Typeface* face;
    int size;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace vela2d
