/*
 * Draws a texture over a rectangle, stretched whole or as nine slices, and limited to the part to
 * be shown. A whole, unsliced picture goes straight to the canvas. Anything else is split by
 * `cuts` into a grid of three by three, and `drawPart` trims each cell. An unsliced picture that
 * is partly hidden takes this path too, with only its middle cell having any area.
 */
#include "engine/graphics/Picture.h"

#include <algorithm>
#include <array>

namespace vela2d {
namespace {

/// Where the three slices along one axis begin and end. Edges that don't fit shrink alike.
std::array<float, 4> cuts(float start, float length, float firstEdge, float lastEdge)
{
    // Edges of 20 and 40 on a length of 30 give a fit of 0.5 and cuts at 0, 10, 10 and 30, so the
    // middle vanishes. The lower bound of 1 avoids dividing by zero when there are no edges.
    const float fit = std::min(1.f, length / std::max(firstEdge + lastEdge, 1.f));
    return {start, start + firstEdge * fit, start + length - lastEdge * fit, start + length};
}

void drawPart(Canvas& canvas, const Texture& texture, const Rect& source, const Rect& target, const Rect& shown,
              const Brush& brush)
{
    const Rect part = target.intersection(shown);
    if (part.size().empty() || source.size().empty())
        return;
    // Source pixels for each unit of the target. Source rows count downwards and target y upwards,
    // so what is hidden at the top is skipped first: with 10 rows over a height of 20 and the top
    // 5 hidden, drawing starts at row 2.5 and takes 7.5 rows.
    const float across = source.width / target.width;
    const float down = source.height / target.height;
    canvas.drawImage(texture,
                     {source.x + (part.x - target.x) * across, source.y + (target.top() - part.top()) * down,
                      part.width * across, part.height * down},
                     part, brush);
}

} // namespace

void Picture::draw(Canvas& canvas, Brush brush, const Rect& target, const Rect& shown) const
{
    if (!texture)
        return;
    brush.additive = additive;
    if (!isSliced() && target == shown)
        return canvas.drawImage(*texture, texture->getBounds(), target, brush);

    const auto sourceX = cuts(0, size().width, slice.left, slice.right);
    const auto sourceY = cuts(0, size().height, slice.top, slice.bottom);
    const auto targetX = cuts(target.x, target.width, slice.left, slice.right);
    // Bottom comes first because y grows upwards here. Source row 0, the top one, therefore pairs
    // with target row 2.
    const auto targetY = cuts(target.y, target.height, slice.bottom, slice.top);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            const Rect to{targetX[column], targetY[2 - row], targetX[column + 1] - targetX[column],
                          targetY[3 - row] - targetY[2 - row]};
            drawPart(canvas, *texture, from, to, shown, brush);
        }
}

} // namespace vela2d
