#include <SDL.h>

#include <cstdio>
#include <random>
#include <thread>

#include "core/Random.h"
#include "desktop/GlWindow.h"
#include "desktop/HostOptions.h"
#include "desktop/Input.h"
#include "desktop/services/StandInServices.h"
#include "platform/FramePacer.h"
#include "platform/Host.h"
#include "scene/Director.h"
#include "shell/GameApplication.h"

namespace {

constexpr const char* kUsage = R"(Usage: tumblestack [--size WxH] [--lang en|ru] [--data DIR]

  --size WxH     the window's size (1280x720)
  --lang en|ru   the language (the system's)
  --data DIR     where progress is saved (the user's data folder)
  -h, --help     this text

The mouse places bombs and drags the view, the wheel zooms, and Escape goes back.
)";

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

// A folder that can't be made or written is as good as none: the game plays on, and says so at start; each save
// that fails later logs its own line.
std::string userDataFolder() {
    char* path = SDL_GetPrefPath(nullptr, "Tumblestack");
    if (!path) std::fprintf(stderr, "Progress can't be saved: %s. Try --data DIR.\n", SDL_GetError());
    std::string folder = path ? path : "/dev/null";
    SDL_free(path);
    return folder;
}

void fillInHost(const desktop::HostOptions& options) {
    engine::Host& host = engine::host();
    host.assetsDirectory = desktop::assetsDirectory();
    host.language = options.language.empty() ? systemLanguage() : options.language;
    host.writableDirectory = options.dataDirectory.empty() ? userDataFolder() : options.dataDirectory;
    if (host.writableDirectory != "/dev/null")
        if (const std::string reason = desktop::whyFolderIsNotWritable(host.writableDirectory); !reason.empty())
            std::fprintf(stderr, "Progress can't be saved in %s: %s. Try --data DIR.\n", host.writableDirectory.c_str(),
                         reason.c_str());
    engine::seedRandom(std::random_device{}());
}

void run(desktop::GlWindow& window, desktop::StandInStore& store) {
    engine::Director& director = engine::Director::instance();
    engine::FramePacer pacer;
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) desktop::deliver(event);
        for (int frames = pacer.framesDue(); frames > 0; --frames) {
            store.update();
            director.step();
        }
        director.draw();
        window.present();
        std::this_thread::sleep_until(pacer.nextFrameTime());
    }
}

}  // namespace

int main(int argc, char** argv) {
    desktop::HostOptions options;
    for (int i = 1; i < argc; i += 2) {
        const bool help = std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h";
        if (!help && i + 1 < argc && options.set(argv[i], argv[i + 1])) continue;
        if (!help && i + 1 < argc)
            std::fprintf(stderr, "tumblestack: %s %s: no such option or value\n\n", argv[i], argv[i + 1]);
        if (!help && i + 1 == argc) std::fprintf(stderr, "tumblestack: %s needs a value\n\n", argv[i]);
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or a finger would come twice
    // SDL turns SIGINT and SIGTERM into the same event as the window's close button.
    std::optional<desktop::GlWindow> window = desktop::GlWindow::open(options.width, options.height);
    if (!window) {
        std::fprintf(stderr, "Tumblestack can't open its window: %s.\n", SDL_GetError());
        return 1;
    }
    fillInHost(options);

    const auto store = desktop::installStandInServices();
    engine::Director::instance().attachSurface({static_cast<float>(options.width), static_cast<float>(options.height)});
    if (!engine::Director::instance().launch(std::make_unique<GameApplication>())) return 1;
    run(*window, *store);
    return GameApplication::hasGivenUp() ? 1 : 0;
}
