/*
 * Turns encoded image bytes into bitmaps and bitmaps into PNG files, with an SDL surface as the
 * step between.
 */
#include "engine/sdl/SdlImages.h"

#include "engine/graphics/View.h"

#include <SDL_image.h>

namespace vela2d {

Surface surfaceOver(const Bitmap& bitmap)
{
    // The surface borrows the pixels, so the bitmap must outlive it.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, pitchOf(bitmap), kBitmapFormat));
}

bool savePng(const Bitmap& bitmap, const std::string& path)
{
    return !bitmap.pixels.empty() && IMG_SavePNG(surfaceOver(bitmap).get(), path.c_str()) == 0;
}

Bitmap decodeImage(std::string_view bytes)
{
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // A failed decode passes on as null, so the one check below covers both steps.
    const Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), kBitmapFormat, 0) : nullptr);
    if (!converted)
        return {};
    const auto* pixels = static_cast<const Color*>(converted->pixels);
    // Four-byte pixels leave no padding between rows, so the whole picture copies as one run.
    return {converted->w, converted->h, {pixels, pixels + converted->w * converted->h}};
}

} // namespace vela2d
