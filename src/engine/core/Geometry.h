#pragma once

#include <cmath>

namespace vela2d {

/// A point or a displacement. y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

/// An upright rectangle, from its lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The area that both cover; its size is empty when they lie apart.
    Rect intersection(const Rect& other) const;
};

/// Maps one space into another: (x, y) becomes xAxis * x + yAxis * y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform from(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// The mapping that applies `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    /// A flattened space has no inverse, and maps everything to infinity.
    Transform inverse() const;
};

/// The value that lies the fraction `t` of the way from `from` to `to`, and exactly `to` at the end.
template <class T>
constexpr T mix(const T& from, const T& to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

} // namespace vela2d
