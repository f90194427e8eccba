/*
 * Sets a text in lines that fit a box and paints them into one texture. A changed text or style
 * runs `arrange`, which chooses the font size, the lines and the widest line; `size`, `extent` and
 * `draw` work from these. The first `draw` after that paints the bitmap, and later ones reuse it
 * until the next `arrange`.
 */
#include "engine/graphics/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/graphics/Font.h"

#include <algorithm>

namespace vela2d {
namespace {

constexpr int kSmallestFontSize = 16;
constexpr int kLargestSide = 4096; // of a text without a box; a texture can be no larger everywhere
constexpr std::u32string_view kNeverStartsALine = U",。、!?;:)》」』”’…,.!?;:)%";

int widthOf(std::u32string_view line, Font& font)
{
    int width = 0;
    for (const char32_t character : line)
        width += font.advance(character);
    return width;
}

/// Chinese breaks between any two characters, other text between words.
bool mayBreakBetween(char32_t before, char32_t after)
{
    // A break is refused only when both neighbours are such characters, so one is allowed between
    // a Latin letter and a Chinese character, and on either side of a space.
    const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return !(isInWord(before) && isInWord(after)) && kNeverStartsALine.find(after) == std::u32string_view::npos;
}

/// How many characters of a paragraph go on its first line: at least one, if it has any.
std::size_t firstLineLength(std::u32string_view paragraph, Font& font, int width)
{
    // 0 stands for no break found yet. With advances of 10 and a width of 25, "ab cd" overflows at
    // the space, where a break was just noted, and the answer is 2. A word longer than the line is
    // split where it overflows.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width -= font.advance(paragraph[i]);
        // The first character is accepted even when it is too wide. Otherwise `breakIntoLines`
        // would take nothing off the text and never end.
        if (width < 0 && i > 0)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<std::u32string> breakIntoLines(std::u32string_view text, Font& font, std::optional<int> width)
{
    std::vector<std::u32string> lines;
    while (!text.empty()) {
        // An empty paragraph gives an empty line, but a newline at the very end of the text adds
        // none: "a\n\nb" makes three lines and "a\n" one.
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = width ? firstLineLength(paragraph, font, *width) : paragraph.size();
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        // The newline or one space at the break belongs to neither line.
        if (text.starts_with(U'\n') || text.starts_with(U' '))
            text.remove_prefix(1);
    }
    return lines;
}

void endWithEllipsis(std::u32string& line, Font& font, int width)
{
    // What must go to make room for the ellipsis. A line of 100 with an ellipsis of 10 in a width
    // of 95 has an excess of 15, so two characters of 10 are dropped. When nothing fits, the
    // ellipsis stands alone.
    int excess = widthOf(line, font) + font.advance(U'…') - width;
    for (; excess > 0 && !line.empty(); line.pop_back())
        excess -= font.advance(line.back());
    line += U'…';
}

void stamp(Bitmap& bitmap, const GlyphMask& mask, int penX, int baseline, Color color)
{
    const int left = penX + mask.left;
    const int top = baseline - mask.top;
    // The bounds keep to the part of the mask that lies on the bitmap.
    for (int y = std::max(0, -top); y < std::min(mask.height, bitmap.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(mask.width, bitmap.width - left); ++x) {
            const int ink = mask.coverage[y * mask.width + x] * color.a / 255;
            if (ink == 0)
                continue;
            Color& pixel = bitmap.pixels[(top + y) * bitmap.width + left + x];
            // Pixels hold their colour without alpha multiplied in, so the new colour's weight is
            // its share of the resulting alpha. An ink of 128 over an alpha of 128 gives 191 and a
            // weight of about 0.67; on a clear pixel the weight is 1. As an ink of 0 was skipped,
            // `alpha` is never 0.
            const int alpha = ink + pixel.a * (255 - ink) / 255;
            pixel = mix(pixel, color, static_cast<float>(ink) / static_cast<float>(alpha));
            pixel.a = static_cast<std::uint8_t>(alpha);
        }
}

/// 0, 1/2 or 1 for the first, middle and last way of aligning.
template <class Alignment>
float share(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

/// Slanted glyphs reach past their advance.
int overhang(const Font& font)
{
    return font.getSize() / 4;
}

} // namespace

void TextBlock::setText(std::string newText)
{
    if (newText == text)
        return;
    text = std::move(newText);
    arrange();
}

void TextBlock::setStyle(TextStyle newStyle)
{
    if (newStyle == style)
        return;
    style = std::move(newStyle);
    arrange();
}

Size TextBlock::size() const
{
    return {style.box.width > 0 ? style.box.width : extent().width,
            style.box.height > 0 ? style.box.height : extent().height};
}

void TextBlock::draw(Canvas& canvas, Brush brush, const Rect& area) const
{
    if (lines.empty())
        return;
    if (!painted)
        painted = std::make_shared<Texture>(paint());

    // The extent leaves out the margin that `paint` adds around the lines, so the corner moves
    // back by it. As y grows upwards, the vertical share is reversed: a text 40 high aligned to
    // the top of an area of 100 starts 60 above its lower edge.
    const Size spare = area.size() - extent();
    const auto margin = static_cast<float>(overhang(*font));
    Vec2 corner{area.x + spare.width * share(style.align) - margin,
                area.y + spare.height * (1 - share(style.verticalAlign)) - margin};
    if (brush.toWorld.xAxis == Vec2{1, 0} && brush.toWorld.yAxis == Vec2{0, 1}) { // on whole pixels, letters stay sharp
        const Vec2 world = brush.toWorld(corner);
        corner += Vec2{std::round(world.x), std::round(world.y)} - world;
    }
    const Size size = painted->getSize();
    canvas.drawImage(*painted, painted->getBounds(), {corner.x, corner.y, size.width, size.height}, brush);
}

void TextBlock::arrange()
{
    // The old picture goes first, so that `draw` can't show it for new text. With an empty text
    // `font` may still be null, which is why `draw` and `extent` look at `lines` before using it.
    painted = nullptr;
    lines.clear();
    widestLine = 0;
    if (text.empty())
        return;

    const std::u32string characters = decodeUtf8(text);
    const int width = style.box.width > 0 ? static_cast<int>(style.box.width) - 2 * style.outline : kLargestSide;
    const int height = style.box.height > 0 ? static_cast<int>(style.box.height) : kLargestSide;
    const auto isTooWide = [&](const std::u32string& line) { return widthOf(line, *font) > width; };
    std::size_t room = 0;
    // Tries ever smaller sizes until the lines fit in number and width, or the smallest size is
    // reached. In a box 50 high, two lines at size 24 have room for only one, as each takes 30; at
    // size 20 each takes 25 and both fit. A style that starts at or below the smallest size is
    // tried just once.
    for (int fontSize = style.fontSize;; --fontSize) {
        font = &Font::get(style.font, fontSize);
        lines = breakIntoLines(characters, *font, style.wrap ? std::optional(width) : std::nullopt);
        // One line has room even in a box lower than itself, so `lines.back()` exists after the
        // cut below.
        room = std::max(1, height / std::max(1, font->lineHeight()));
        if (fontSize <= kSmallestFontSize || (lines.size() <= room && std::ranges::none_of(lines, isTooWide)))
            break;
    }

    // Lines that still don't fit are dropped, and the last one kept shows it with an ellipsis,
    // even if it was short.
    if (lines.size() > room) {
        lines.resize(room);
        endWithEllipsis(lines.back(), *font, width);
    }
    for (std::u32string& line : lines) {
        if (isTooWide(line))
            endWithEllipsis(line, *font, width);
        // Measured after the cutting, since alignment and the bitmap's size depend on what is
        // left.
        widestLine = std::max(widestLine, widthOf(line, *font));
    }
}

Size TextBlock::extent() const
{
    if (lines.empty())
        return {};
    return {static_cast<float>(widestLine + 2 * style.outline),
            static_cast<float>(std::ssize(lines) * font->lineHeight() + 2 * style.outline)};
}

Bitmap TextBlock::paint() const
{
    const int margin = overhang(*font);
    Bitmap bitmap{static_cast<int>(extent().width) + 2 * margin, static_cast<int>(extent().height) + 2 * margin};
    Color clear = style.outline > 0 ? style.outlineColor : style.color; // what smoothing blends the edges with
    clear.a = 0;
    bitmap.pixels.assign(bitmap.width * bitmap.height, clear);

    // Each line is aligned within the widest one, not the box: centred, a line of 60 beside one of
    // 100 starts 20 in. `draw` then places the whole block.
    const auto paintLayer = [&](int outline, Color color) {
        int baseline = margin + style.outline + font->baseline();
        for (const std::u32string& line : lines) {
            const auto spare = static_cast<float>(widestLine - widthOf(line, *font));
            int pen = margin + style.outline + static_cast<int>(spare * share(style.align));
            for (const char32_t character : line) {
                stamp(bitmap, font->mask(character, outline), pen, baseline, color);
                pen += font->advance(character);
            }
            baseline += font->lineHeight();
        }
    };
    // All outlines are painted before any letter, otherwise a character's outline would cover its
    // neighbour.
    if (style.outline > 0)
        paintLayer(style.outline, style.outlineColor);
    paintLayer(0, style.color);
    return bitmap;
}

} // namespace vela2d
