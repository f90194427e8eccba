#pragma once

#include <cstdint>
#include <string_view>

namespace vela2d {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Reads "#rrggbb" or "#rrggbbaa"; anything else is white.
    static Color parse(std::string_view text);

    bool operator==(const Color&) const = default;
    /// Tints one colour with another.
    constexpr Color operator*(Color tint) const
    {
        constexpr auto scale = [](int channel, int by) { return static_cast<std::uint8_t>(channel * by / 255); };
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Channels stay within their range even where an easing overshoots.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t);
Color mix(Color from, Color to, float t);

} // namespace vela2d
