#include "desktop/GlWindow.h"

#include <SDL.h>
#include <malloc.h>

#include <string_view>

namespace desktop {
namespace {

/// With no display SDL falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Left alone, glibc learns to serve textures from its heap, where those of past chapters stay resident.
void returnFreedTexturesToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);  // or the scratch memory of a big physics step is returned on every tick
#endif
}

}  // namespace

std::optional<GlWindow> GlWindow::open(int width, int height) {
    returnFreedTexturesToTheSystem();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    if (fellBackToNoDisplay()) {
        SDL_SetError("there is no display");
        return std::nullopt;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow("Tumblestack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL);
    if (!window) return std::nullopt;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return std::nullopt;
    return GlWindow(window, context);
}

std::optional<GlWindow> GlWindow::openOffscreen(int width, int height) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the events that signals would become
    return open(width, height);
}

void GlWindow::replaceContext() {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
