#include <SDL.h>

#include <csignal>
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

  --size WxH     the window's size (1280x720), from 480x320 to 8192x8192, no taller than wide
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
    const std::string& folder = host.writableDirectory;
    std::string reason = folder == "/dev/null" ? "" : desktop::whyFolderIsNotWritable(folder);
    if (reason.empty() && !desktop::holdFolder(folder)) {
        host.writableDirectoryTaken = true;
        reason = "another copy of the game is using it";
    }
    if (!reason.empty())
        std::fprintf(stderr, "Progress can't be saved in %s: %s. Try --data DIR.\n", folder.c_str(), reason.c_str());
    engine::seedRandom(std::random_device{}());
}

volatile std::sig_atomic_t hungUp = 0;

void run(desktop::GlWindow& window, desktop::StandInStore& store) {
    engine::Director& director = engine::Director::instance();
    engine::FramePacer pacer;
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) desktop::deliver(event);
        if (hungUp) {
            hungUp = 0;
            director.end();
        }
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
        const std::string_view option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const bool help = option == "--help" || option == "-h";
        if (!help && value && options.set(option, value)) continue;
        if (!help) std::fprintf(stderr, "tumblestack: %s\n\n", desktop::HostOptions::refusal(option, value).c_str());
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or a finger would come twice
    // SDL turns SIGINT and SIGTERM into the same event as the window's close button. A closed terminal's SIGHUP ends
    // the game the same way, so it saves; one that was ignored at start, as under nohup, stays ignored.
    if (struct sigaction old{}; sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
        std::signal(SIGHUP, [](int) { hungUp = 1; });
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
