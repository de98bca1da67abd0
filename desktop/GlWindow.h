#pragma once

#include <optional>

struct SDL_Window;

namespace desktop {

/// An SDL window whose OpenGL ES 2.0 context is current. It stays open until the process ends, as the game's textures
/// do.
class GlWindow {
public:
    /// Nothing when there is no display; `SDL_GetError` says why.
    static std::optional<GlWindow> open(int width, int height);
    /// Real pixels and a working mixer, with neither a display nor a sound device.
    static std::optional<GlWindow> openOffscreen(int width, int height);

    /// Throws every GL object away, as a phone may.
    void replaceContext();
    void present();

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace desktop
