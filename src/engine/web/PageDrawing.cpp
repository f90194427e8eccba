/*
 * Keeps a laid-out page as a list of items and replays it in the order of adding, so later items
 * cover earlier ones. Clipping is worked out once, in `add`, and drawing only reads the result.
 */
#include "engine/web/PageDrawing.h"

#include "engine/graphics/Picture.h"

namespace vela2d {

void PageDrawing::add(Content content, const Rect& area, const Rect& limit)
{
    const Rect shown = area.intersection(limit);
    if (shown.size().empty())
        return;
    // The words have to be taken before the content is moved into its item.
    if (const auto* block = std::get_if<TextBlock>(&content))
        words += block->getText();
    items.push_back({std::move(content), area, shown});
}

// A colour just fills its visible part. A picture needs its full area as well, to keep its scale
// when cut. Text goes through a canvas clip, which is spared when all of it shows.
void PageDrawing::draw(Canvas& canvas, const Brush& brush) const
{
    for (const Item& item : items) {
        if (const auto* color = std::get_if<Color>(&item.content))
            canvas.fill(item.shown, {brush.toWorld, *color * brush.tint});
        else if (const auto* texture = std::get_if<TexturePtr>(&item.content))
            Picture{*texture}.draw(canvas, brush, item.area, item.shown);
        else if (item.shown == item.area)
            std::get<TextBlock>(item.content).draw(canvas, brush, item.area);
        else
            canvas.clipped(brush.toWorld(item.shown),
                           [&] { std::get<TextBlock>(item.content).draw(canvas, brush, item.area); });
    }
}

} // namespace vela2d
