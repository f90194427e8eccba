/*
 * Intersects rectangles, and builds, applies and inverts the transforms that map one space into
 * another.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace vela2d {

Rect Rect::intersection(const Rect& other) const
{
    // For rectangles that lie apart a side comes out negative: spans 0 to 2 and 5 to 6 give a
    // width of 2 - 5 = -3.
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

Transform Transform::from(Vec2 position, Vec2 scale, float degrees)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // With y upwards these signs turn clockwise: 90 degrees takes (1, 0) to about (0, -1).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& rect) const
{
    const Vec2 center = (*this)(rect.center());
    // Each side of the box adds the extents of both mapped edges, whatever their direction. A 4 by
    // 2 rectangle turned by 90 degrees becomes about 2 by 4.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return {{}, {}, {kInfinity, kInfinity}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // The origin is still zero here, so this call applies only the inverted axes. The negated
    // result makes the old origin map back to (0, 0).
    result.origin = -result(origin);
    return result;
}

} // namespace vela2d
