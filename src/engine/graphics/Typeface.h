#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vela2d {

/// How much of each pixel a character covers, in rows from the top.
struct GlyphMask {
    int left = 0; ///< from the pen
    int top = 0;  ///< above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// An open font file.
class Typeface {
public:
    /// Null when the file is no font.
    static std::unique_ptr<Typeface> open(const std::string& path);

    virtual ~Typeface() = default;
    /// How far the character moves the pen; nothing when the font lacks it.
    virtual std::optional<int> advance(char32_t character, int size) = 0;
    virtual GlyphMask render(char32_t character, int size) = 0;
};

} // namespace vela2d
