/*
 * Answers litehtml's questions about fonts, pictures and the screen, and turns its drawing calls
 * into items of a `PageDrawing`. `paint` sets the outermost limit, lets the document call back
 * into the draw methods, and hands over what they gathered. Each of those methods cuts its output
 * to the innermost limit, which litehtml changes through `set_clip` and `del_clip`. Links work by
 * the same kind of callback: `linkAt` plays a click and collects the address that it reports.
 */
#include "engine/web/PagePainter.h"

#include "engine/core/Utf8.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Font.h"
#include "engine/http/Transfer.h"

#include <utility>

namespace vela2d {
namespace {

constexpr int kBoldWeight = 600;
/// Of one background; a tiny tile over a long page would otherwise cost every frame dearly.
constexpr int kMostTiles = 2048;

/// A page's y grows downwards.
Rect toRect(const litehtml::position& box)
{
    // A box at y 20 with height 30 ends up at y -50: the engine's rectangle starts from its lower
    // edge, and the page lies below 0.
    const auto [x, y, width, height] =
        std::array<float, 4>{1.f * box.x, 1.f * box.y, 1.f * box.width, 1.f * box.height};
    return {x, -y - height, width, height};
}

Color toColor(litehtml::web_color color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

/// The first of a style's families that the game has a file for.
std::string fontFile(const char* families)
{
    litehtml::string_vector names;
    litehtml::split_string(families, names, ", ");
    // A name with a slash would be a path, so it is passed over. When no file fits, the empty
    // result selects the default font.
    for (const std::string& name : names)
        if (name.find('/') == std::string::npos && FileUtils::getInstance()->isFileExist(name + ".ttc"))
            return name + ".ttc";
    return {};
}

/// Where the tiles along one axis begin, and where they end.
std::pair<int, int> tileRange(bool repeats, int origin, int tile, int from, int to)
{
    // A range of one makes the caller's loop run once, whatever the tile's size.
    if (!repeats)
        return {origin, origin + 1};
    // Steps back from `from` to the nearest tile edge. With origin 10, tile 30 and from 0, the
    // remainder is -10; adding 30 makes it 20, so tiling begins at -20, which is 10 - 30. The
    // second remainder brings a positive first one back below the tile's size. `tile` has to be
    // above 0.
    return {from - ((from - origin) % tile + tile) % tile, to};
}

} // namespace

// The document has to be laid out already. White goes in first so that it lies behind everything
// else.
PageDrawing PagePainter::paint(litehtml::document& document, Size extent)
{
    const Box page(0, 0, static_cast<int>(extent.width), static_cast<int>(extent.height));
    // Starting afresh with the page itself gives `limits.back()` an entry before the first draw
    // call.
    limits = {toRect(page)};
    fill(page, {255, 255, 255});
    document.draw(0, 0, 0, &page);
    // Leaves an empty drawing behind, so the next call does not repeat this page's items.
    return std::exchange(drawing, {});
}

std::string PagePainter::linkAt(litehtml::document& document, int x, int y)
{
    // A press and release at the same point make litehtml call `on_anchor_click` if a link is
    // there. The boxes to redraw are ignored, and `clicked` is emptied on return so that a later
    // miss does not give the old address.
    Box::vector changed;
    document.on_lbutton_down(x, y, x, y, changed);
    document.on_lbutton_up(x, y, x, y, changed);
    return std::exchange(clicked, {});
}

std::string PagePainter::resolve(const char* reference, const char* base) const
{
    // A null or empty base falls back to the page's own, and a null reference counts as empty.
    return resolveUrl(base && *base ? base : baseUrl, reference ? reference : "");
}

PagePainter::Handle PagePainter::create_font(const char* families, int size, int weight, litehtml::font_style,
                                             unsigned decoration, litehtml::font_metrics* metrics)
{
    const std::string file = fontFile(families);
    const Font& font = Font::get(file, size);
    metrics->height = font.lineHeight();
    metrics->ascent = font.baseline();
    // Ascent and descent have to add up to the line height: a height of 24 with the baseline at 18
    // leaves 6.
    metrics->descent = font.lineHeight() - font.baseline();
    metrics->x_height = font.getSize() / 2;
    // Keeps the size that the font reports, not the one asked for, so later measuring and drawing
    // match these metrics.
    letterings.push_back({file, font.getSize(), weight >= kBoldWeight, decoration});
    // The size after the push is the handle, so the first font gets 1 and 0 stays free to mean no
    // font.
    return letterings.size();
}

int PagePainter::text_width(const char* text, Handle handle)
{
    if (handle == 0)
        return 0;
    Font& font = Font::get(letterings[handle - 1].font, letterings[handle - 1].size);
    int width = 0;
    // Goes by whole characters, not bytes, since one character can take several bytes in UTF-8.
    for (const char32_t character : decodeUtf8(text))
        width += font.advance(character);
    return width;
}

void PagePainter::draw_text(Handle, const char* text, Handle handle, litehtml::web_color color, const Box& box)
{
    if (handle == 0)
        return;
    const Lettering& lettering = letterings[handle - 1];
    TextBlock block;
    block.setStyle({.font = lettering.font,
                    .fontSize = lettering.size,
                    .color = toColor(color),
                    .outline = lettering.bold, // a faint outline of the same colour stands in for a bold face
                    .outlineColor = toColor(color) * Color{.a = 96}});
    block.setText(text);
    drawing.add(std::move(block), toRect(box), limits.back());

    // The lines follow the text and so lie over it. In a box 24 high that starts at y 0, the
    // underline is row 22 and the strike row 12.
    if (lettering.decoration & litehtml::font_decoration_underline)
        fill({box.x, box.bottom() - 2, box.width, 1}, color);
    if (lettering.decoration & litehtml::font_decoration_linethrough)
        fill({box.x, box.y + box.height / 2, box.width, 1}, color);
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker)
{
    fill(marker.pos, marker.color);
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& background)
{
    using namespace litehtml;
    const Box& box = background.clip_box;
    // The colour goes in before the picture, so it shows through wherever the tiles are
    // transparent or absent.
    fill(box, background.color);

    const auto [width, height] = background.image_size;
    // A size of 0 would divide by zero in `tileRange` and keep the loops below from advancing.
    if (background.image.empty() || width <= 0 || height <= 0)
        return;
    const TexturePtr picture = resources.picture(resolve(background.image.c_str(), background.baseurl.c_str()));
    // True for an axis if the background repeats both ways or along that axis alone; without
    // repetition both axes give false.
    const auto repeats = [&](background_repeat alone) {
        return background.repeat == background_repeat_repeat || background.repeat == alone;
    };
    const auto [left, right] =
        tileRange(repeats(background_repeat_repeat_x), background.position_x, width, box.x, box.right());
    const auto [top, bottom] =
        tileRange(repeats(background_repeat_repeat_y), background.position_y, height, box.y, box.bottom());

    int tiles = 0;
    // Counting happens in the inner loop, and both loops test it, so the limit holds for the whole
    // area and not for each row.
    for (int y = top; y < bottom && tiles < kMostTiles; y += height)
        for (int x = left; x < right && tiles < kMostTiles; x += width, ++tiles)
            drawing.add(picture, toRect({x, y, width, height}), toRect(box).intersection(limits.back()));
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const Box& box, bool /*root*/)
{
    // The styles `none` and `hidden` come first in litehtml's enumeration, so the comparison
    // passes only those that show.
    const auto side = [this](const litehtml::border& border, const Box& strip) {
        if (border.style > litehtml::border_style_hidden)
            fill(strip, border.color);
    };
    side(borders.top, {box.x, box.y, box.width, borders.top.width});
    // The far sides are measured inwards: a right border 3 wide on a box that ends at 100 covers
    // 97 to 100. The left and right strips come last and take the corners.
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
    side(borders.left, {box.x, box.y, borders.left.width, box.height});
    side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
}

void PagePainter::set_clip(const Box& box, const litehtml::border_radiuses&, bool /*validX*/, bool /*validY*/)
{
    // Each limit already includes those around it, so drawing needs to look only at the last.
    // Every push is undone by one `del_clip`.
    limits.push_back(toRect(box).intersection(limits.back()));
}

void PagePainter::get_image_size(const char* source, const char* base, litehtml::size& size)
{
    // A missing source or picture is reported as 0 by 0.
    const TexturePtr picture = source && *source ? resources.picture(resolve(source, base)) : nullptr;
    size.width = picture ? static_cast<int>(picture->getSize().width) : 0;
    size.height = picture ? static_cast<int>(picture->getSize().height) : 0;
}

void PagePainter::import_css(std::string& text, const std::string& url, std::string& base)
{
    // A sheet that imports others could import itself.
    if (!base.empty())
        return;
    // Becomes the sheet's own address, so that its relative references start from there: in
    // `css/site.css`, `a.png` means `css/a.png`.
    base = resolve(url.c_str());
    text = resources.bytes(base);
}

void PagePainter::get_client_rect(Box& client) const
{
    client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

void PagePainter::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    // The viewport stands for the device too, so queries on either width get the same answer.
    media.width = media.device_width = static_cast<int>(viewport.width);
    media.height = media.device_height = static_cast<int>(viewport.height);
}

void PagePainter::fill(const Box& box, litehtml::web_color color)
{
    // A fully transparent colour adds no item, which spares work in every later frame. `limits`
    // must not be empty here.
    if (color.alpha > 0)
        drawing.add(toColor(color), toRect(box), limits.back());
}

} // namespace vela2d
