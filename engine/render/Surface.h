#pragma once

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns a picture that SDL made.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
