#pragma once

#include <SDL.h>

#include <memory>

namespace vela2d {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// One of SDL's objects, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

} // namespace vela2d
