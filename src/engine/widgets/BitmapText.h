#pragma once

#include "engine/graphics/BitmapFont.h"
#include "engine/widgets/Label.h"

namespace vela2d {

/// One line in a bitmap font, as large as it needs to be. Characters that the font lacks are left out.
class BitmapText : public Label {
public:
    BitmapText() = default;
    BitmapText(std::string text, const std::string& fontFile) : BitmapText(std::move(text), BitmapFont::load(fontFile))
    {
    }
    BitmapText(std::string text, std::shared_ptr<const BitmapFont> font);

    void setFont(std::shared_ptr<const BitmapFont> newFont);
    void setString(std::string newText) override;
    const std::string& getString() const override { return text; }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    void arrange();

    std::string text;
    std::shared_ptr<const BitmapFont> font;
    std::vector<const BitmapFont::Glyph*> glyphs;
};

/// A line of characters that are equal cells of one picture, the first of them `first`.
class CharMapLabel : public BitmapText {
public:
    CharMapLabel() = default;
    CharMapLabel(std::string text, const std::string& image, Size cell, char first)
        : BitmapText(std::move(text), BitmapFont::fromCells(image, cell, first))
    {
    }
};

} // namespace vela2d
