/*
 * Lays a string out as a row of glyphs from a bitmap font. arrange() looks up the glyphs and sets
 * the widget's size, and draw() walks the list. The list points into the font, so it must be
 * rebuilt whenever the font or the text changes.
 */
#include "engine/widgets/BitmapText.h"

#include "engine/core/Utf8.h"
#include "engine/graphics/Canvas.h"

namespace vela2d {

BitmapText::BitmapText(std::string text, std::shared_ptr<const BitmapFont> font)
    : text(std::move(text)), font(std::move(font))
{
    arrange();
}

void BitmapText::setFont(std::shared_ptr<const BitmapFont> newFont)
{
    font = std::move(newFont);
    arrange();
}

void BitmapText::setString(std::string newText)
{
    text = std::move(newText);
    arrange();
}

void BitmapText::draw(Canvas& canvas, const Brush& brush) const
{
    Vec2 pen{localBounds().x, localBounds().top()};
    for (const auto* glyph : glyphs) {
        const auto [width, height] = glyph->source.size();
        // Offsets are measured down from the top of the line: with the top at 32, an offset of 4
        // and a height of 20, the glyph spans 8 to 28.
        canvas.drawImage(*font->texture, glyph->source,
                         {pen.x + glyph->offset.x, pen.y - glyph->offset.y - height, width, height}, brush);
        pen.x += glyph->advance;
    }
}

void BitmapText::arrange()
{
    glyphs.clear();
    // Without a font the list stays empty, so draw() never reaches the null pointer; the size is
    // left as it was.
    if (!font)
        return;
    Size size{0, font->lineHeight};
    for (const char32_t character : decodeUtf8(text))
        if (const auto glyph = font->glyphs.find(character); glyph != font->glyphs.end()) {
            glyphs.push_back(&glyph->second);
            size.width += glyph->second.advance;
        }
    setContentSize(size);
}

} // namespace vela2d
