#pragma once

#include "engine/graphics/Canvas.h"

namespace vela2d {

class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font; ///< empty: the default font
    int fontSize = 20;
    Color color;
    int outline = 0;
    Color outlineColor = kBlack;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    Size box; ///< a side of 0 is as long as the text needs

    bool operator==(const TextStyle&) const = default;
};

/// A text set in lines. It never leaves its box: it is wrapped where the style allows, then shrunk as far as stays
/// readable from a sofa, then cut with an ellipsis.
class TextBlock {
public:
    void setText(std::string newText);
    const std::string& getText() const { return text; }
    void setStyle(TextStyle newStyle);
    const TextStyle& getStyle() const { return style; }

    /// The box, or what the text needs.
    Size size() const;
    const std::vector<std::u32string>& getLines() const { return lines; }

    void draw(Canvas& canvas, Brush brush, const Rect& area) const;

private:
    void arrange();
    /// Of the lines with their outline.
    Size extent() const;
    Bitmap paint() const;

    std::string text;
    TextStyle style;
    Font* font = nullptr;
    std::vector<std::u32string> lines;
    int widestLine = 0;
    mutable TexturePtr painted;
};

} // namespace vela2d
