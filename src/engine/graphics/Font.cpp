/*
 * Supplies advances and coverage masks for characters, and remembers all it has found. `Font::get`
 * opens a face once for each name and keeps one font for each face and size. `glyph` settles which
 * face a character comes from, and `mask` renders it on first use, once for each outline width.
 */
#include "engine/graphics/Font.h"

#include "engine/core/Singleton.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vela2d {
namespace {

constexpr const char* kDefaultFont = "default.ttc";
constexpr int kLargestSize = 256;

// Map entries stay in place while others are added, so the pointers and references handed out
// remain valid; nothing is erased.
struct FontCache : Singleton<FontCache> {
    std::map<std::string, std::unique_ptr<Typeface>> faces;
    std::map<std::pair<Typeface*, int>, Font> fonts;

    Typeface* face(const std::string& name)
    {
        const auto [entry, isNew] = faces.try_emplace(name);
        // A face that failed to open stays in the map as null, so it isn't tried again.
        if (isNew) {
            entry->second = Typeface::open(FileUtils::getInstance()->locate(name));
            if (!entry->second)
                FileUtils::getInstance()->reportUnusable(name, "not a font");
        }
        return entry->second.get();
    }
};

/// Stamps the glyph at every offset within a soft-edged disc, which rounds the outline's corners.
GlyphMask grow(const GlyphMask& glyph, int radius)
{
    // `top` counts upwards from the baseline and `left` to the right, hence the opposite signs.
    GlyphMask grown{glyph.left - radius, glyph.top + radius, glyph.width + 2 * radius, glyph.height + 2 * radius};
    grown.coverage.resize(grown.width * grown.height);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full strength up to `radius`, fading to nothing one pixel further out. With a radius
            // of 2, the offset (2, 0) gives 255, (2, 1) gives 194 and (2, 2) gives 43.
            const int strength = static_cast<int>(255 * std::min(1.0, radius + 1 - std::hypot(dx, dy)));
            for (int y = 0; strength > 0 && y < glyph.height; ++y) {
                const std::uint8_t* from = glyph.coverage.data() + y * glyph.width;
                std::uint8_t* to = grown.coverage.data() + (y + radius + dy) * grown.width + radius + dx;
                // The strongest stamp wins. Adding them up would turn the soft edge solid where
                // stamps overlap.
                for (int x = 0; x < glyph.width; ++x)
                    if (const int covered = from[x] * strength / 255; covered > to[x])
                        to[x] = static_cast<std::uint8_t>(covered);
            }
        }
    return grown;
}

} // namespace

Font& Font::get(const std::string& name, int size)
{
    FontCache& cache = *FontCache::getInstance();
    Typeface* face = cache.face(name.empty() ? kDefaultFont : name);
    size = std::clamp(size, 1, kLargestSize);
    // The key is the face, not the name, so names that couldn't be opened share one font at each
    // size.
    return cache.fonts.try_emplace({face, size}, face, size).first->second;
}

const GlyphMask& Font::mask(char32_t character, int outline)
{
    Glyph& known = glyph(character);
    if (const auto cached = known.masksByOutline.find(outline); cached != known.masksByOutline.end())
        return cached->second;
    GlyphMask made;
    // The plain mask is made and cached first, in the same map; `known` stays valid because this
    // adds no glyph.
    if (outline > 0)
        made = grow(mask(character), outline);
    else if (known.face)
        made = known.face->render(character, size);
    return known.masksByOutline[outline] = std::move(made);
}

Font::Glyph& Font::glyph(char32_t character)
{
    // The entry is made before the search, so a character that no face has is also looked up just
    // once and keeps an advance of 0.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& found = entry->second;
    const auto takeFrom = [&](Typeface* source) {
        const std::optional<int> width = source ? source->advance(character, size) : std::nullopt;
        if (width)
            found = {source, *width};
        return width.has_value();
    };
    // Control characters get no face and no width. The default font is asked only when this one
    // lacks the character.
    if (isNew && character >= U' ' && !takeFrom(face))
        takeFrom(FontCache::getInstance()->face(kDefaultFont));
    return found;
}

} // namespace vela2d
