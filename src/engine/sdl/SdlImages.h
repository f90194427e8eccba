#pragma once

#include "engine/core/Owned.h"
#include "engine/graphics/Texture.h"

#include <SDL.h>

namespace vela2d {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The order of the bytes in a `Color`.
inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

inline int pitchOf(const Bitmap& bitmap)
{
    return bitmap.width * static_cast<int>(sizeof(Color));
}

/// A surface over the bitmap's own pixels, only to be read.
Surface surfaceOver(const Bitmap& bitmap);

} // namespace vela2d
