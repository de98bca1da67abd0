/*
 * Plays the game without a visible window, one frame at a time. The constructor prepares the host,
 * the random seed and the surface; `launch` must come next, before levels, touches or waits.
 * Waiting and input come down to `stepFrames`, which also moves the game's clock, so time passes
 * only as frames are run. What can't be done ends in a `Failure`.
 */
#include "playtest/Driver.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "audio/Audio.h"
#include "core/Random.h"
#include "desktop/services/StandInServices.h"
#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/map/MapScene.h"
#include "metagame/progress/Chapters.h"
#include "platform/Host.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "shell/GameApplication.h"

using engine::Director;

namespace playtest {
namespace {

constexpr std::int64_t kClockStart = 1'800'000'000;
constexpr int kFramesPerSecond = 60;
constexpr int kTapFrames = 3;
constexpr int kFinger = 0;

// Rounds to the nearest frame: 0.5 s is 30 frames, while 0.008 s is 0.48 of a frame and becomes
// none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

Driver::Driver(const Options& options)
    : window_(desktop::GlWindow::openOffscreen(options.host.width, options.host.height)),
      store_(desktop::installStandInServices()),
      draw_(options.draw) {
    if (!window_) throw Failure(std::string("there is no offscreen GL: ") + SDL_GetError());

    engine::Host& host = engine::host();
    host.assetsDirectory = desktop::assetsDirectory();
    host.overlayDirectory = options.overlayDirectory;
    host.writableDirectory = options.host.dataDirectory.empty() ? defaultData_.path() : options.host.dataDirectory;
    std::error_code unmade;  // as in the game, a data folder that can't be made shows when something is saved
    std::filesystem::create_directories(host.writableDirectory, unmade);
    if (!options.host.language.empty()) host.language = options.host.language;
    // The time is counted from frames, not read from the system, so the same steps see the same
    // time however fast they run: 60 frames are one second.
    host.clock = [this] { return kClockStart + clockOffset_ + frames_ / kFramesPerSecond; };
    engine::seedRandom(options.seed);
    Director::instance().attachSurface(
        {static_cast<float>(options.host.width), static_cast<float>(options.host.height)});
    // The listener holds `this`, so the destructor has to take it away before the lists are gone.
    engine::audio::setPlayListener(
        [this](std::string_view file, bool music) { (music ? tunes_ : effects_).emplace_back(file); });
}

Driver::~Driver() {
    engine::audio::setPlayListener({});
}

// The listener only appends, so call this before an action to see the sounds of that action alone.
void Driver::forgetSounds() {
    effects_.clear();
    tunes_.clear();
}

// No frame is run here; the caller waits for the first scene it needs.
void Driver::launch() {
    if (!Director::instance().launch(std::make_unique<GameApplication>())) throw Failure("the game can't start");
}

void Driver::startLevel(int chapter, int level) {
    if (chapter < 0 || chapter >= kChapterCount) throw Failure("there is no such chapter");
    waitForLoading();
    MapScene* map = findVisible<MapScene>();
    if (!map) {
        // Not the menu's own road to the map, which would start a new player's first level.
        map = MapScene::createForCurrentChapter();
        if (!map) throw Failure("the map can't be shown");
        Director::instance().replaceScene(engine::make<engine::Scene>(map));
    }
    // A map already on the screen is reused; either way it gets the chapter before the level
    // starts.
    map->pushChapter(chapter);
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(chapter, level, 0);
    waitForLevel();
}

void Driver::startTutorial(int number) {
    // Lessons are numbered from 1, the table from 0: number 1 takes entry 0.
    if (number < 1 || number > std::ssize(TutorialTables::kLessons)) throw Failure("there is no such tutorial");
    waitForLoading();
    GameDirector::sharedDirector()->startTutorialLevel(TutorialTables::kLessons[number - 1].key);
    waitForLevel();
}

// A level needs what the loading screen loads; a player can't get past it any sooner.
void Driver::waitForLoading() {
    const auto loaded = [] {
        const std::string scene = stateValue("scene");
        return scene != "loading" && scene != "transition";
    };
    if (!waitUntil(loaded)) throw Failure("the game did not finish loading");
}

void Driver::waitForLevel() {
    // Two seconds of game time, 120 frames at most.
    if (!waitUntil([] { return stateValue("scene") == "level"; }, 2)) throw Failure("the level did not start");
}

void Driver::stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the services and the game both see the new frame's time.
        ++frames_;
        store_->update();
        Director::instance().step();
        if (draw_) Director::instance().draw();
    }
}

void Driver::wait(float seconds) {
    stepFrames(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first frame and again after the last. For 2 s that is up
    // to 120 frames and 121 tests; for 0 s it is one test and no frame.
    for (int framesLeft = framesIn(seconds); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        stepFrames(1);
    }
    return true;
}

void Driver::tap(engine::Vec2 point) {
    Director::instance().touchDown(kFinger, point);
    // The finger stays down for a few frames, so the game runs with the touch held before it ends;
    // the frame after the release lets the game act on it.
    stepFrames(kTapFrames);
    Director::instance().touchUp(kFinger, point);
    stepFrames(1);
}

void Driver::tap(std::string_view name) {
    const engine::Node* node = findNode(name);
    if (!node) throw Failure("nothing on the screen is called " + std::string(name));
    // Only the point is passed on, so another node lying over the centre may take the touch.
    tap(centerOf(*node));
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    Director::instance().touchDown(kFinger, from);
    // Four steps from x 0 to x 100 move to 25, 50, 75 and 100, one frame apart. With no steps the
    // finger goes down at `from` and up at `to` without a move.
    for (int step = 1; step <= steps; ++step) {
        stepFrames(1);
        Director::instance().touchMove(kFinger,
                                       from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    stepFrames(1);
    Director::instance().touchUp(kFinger, to);
    stepFrames(1);
}

void Driver::pressBack() {
    Director::instance().pressBackKey();
    stepFrames(1);
}

void Driver::loseContext() {
    window_->replaceContext();
    Director::instance().restoreContext();
}

void Driver::saveScreenshot(const std::string& file) {
    // Drawn afresh, because stepping may run with drawing turned off.
    Director::instance().draw();
    std::vector<engine::Color4> pixels = engine::Renderer::instance().readPixels();
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (engine::Color4& pixel : pixels) pixel.a = 255;

    const int width = static_cast<int>(Director::instance().getWinSize().width);
    const int height = static_cast<int>(pixels.size()) / width;
    // The surface borrows the pixels without copying them, so the vector must live until the file
    // is written; freeing the surface leaves them alone.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    // Thrown only after the surface is freed, so a failed write leaks nothing.
    if (!saved) throw Failure("can't write " + file + ": " + SDL_GetError());
}

}  // namespace playtest
