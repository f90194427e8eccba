/*
 * Reads colours from hexadecimal text and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>

namespace vela2d {

Color Color::parse(std::string_view text)
{
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()))
        return kWhite;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so "#12x456" ends
    // early and gives white.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return kWhite;
    // "#102030" becomes 0x102030ff, opaque, so the same shifts serve both lengths.
    if (!hasAlpha)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    // Adding a half rounds to nearest: halfway from 0 to 255 is 128. At t = 1.2 the sum is 306.5,
    // clamped to 255.
    return static_cast<std::uint8_t>(std::clamp(from + (to - from) * t + 0.5f, 0.f, 255.f));
}

Color mix(Color from, Color to, float t)
{
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

} // namespace vela2d
