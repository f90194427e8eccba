/*
 * Measures and draws single characters with SDL_ttf. `open` starts the library if needed and gives
 * the font to the typeface, which closes it at the end. The one font serves every size, so
 * measuring and drawing each set the size before they ask about a glyph.
 */
#include "engine/graphics/Typeface.h"
#include "engine/sdl/SdlImages.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace vela2d {
namespace {

constexpr int kFirstSize = 20;

class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(TTF_Font* font) : font(font) { TTF_SetFontHinting(font, TTF_HINTING_LIGHT); }

    std::optional<int> advance(char32_t character, int size) override
    {
        setSize(size);
        int width = 0;
        if (!TTF_GlyphIsProvided32(font.get(), character) ||
            TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &width) != 0)
            return std::nullopt;
        return width;
    }

    GlyphMask render(char32_t character, int size) override
    {
        setSize(size);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // A shaded glyph has one byte for each pixel, which runs from the background to the ink.
        const Surface drawn(TTF_RenderGlyph32_Shaded(font.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!drawn)
            return {};
        // Ink that starts right of the pen, say at 2, gives 0, while ink that reaches back to -1
        // keeps -1.
        GlyphMask mask{std::min(left, 0), std::max(top, TTF_FontAscent(font.get())), drawn->w, drawn->h};
        for (int y = 0; y < drawn->h; ++y) {
            // Rows are copied one at a time because the pitch may be wider than the glyph.
            const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
            mask.coverage.insert(mask.coverage.end(), row, row + drawn->w);
        }
        return mask;
    }

private:
    void setSize(int size)
    {
        // The exchange stores the new size and returns the old one, so the font is touched only on
        // a change.
        if (std::exchange(currentSize, size) != size)
            TTF_SetFontSize(font.get(), size);
    }

    Owned<TTF_Font, TTF_CloseFont> font;
    // Must match the size at which `open` loads the font, or the first `setSize` could wrongly
    // skip its work.
    int currentSize = kFirstSize;
};

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& path)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), kFirstSize);
    return font ? std::make_unique<SdlTypeface>(font) : nullptr;
}

} // namespace vela2d
