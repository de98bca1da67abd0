#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "desktop/GlWindow.h"
#include "desktop/HostOptions.h"
#include "desktop/services/StandInStore.h"
#include "playtest/TemporaryFolder.h"

namespace engine {
class Node;
}

namespace playtest {

/// Something that was asked of the game could not be done, or was not so.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    desktop::HostOptions host = {};
    std::string overlayDirectory = {};
    std::uint32_t seed = 1;
    /// Whether every frame is drawn; a screenshot always is.
    bool draw = false;
};

/// Hosts the game without a display, as fast as it can, on a clock of its own. One to a process.
class Driver {
public:
    /// Sets the stage, but launches nothing.
    explicit Driver(const Options& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Starts the game as a host would, at its loading screen.
    void launch();
    // From the menu or the map, through the director and for free. Each returns once the level is on stage.
    void startLevel(int chapter, int level);
    /// Counted from 1.
    void startTutorial(int number);

    void stepFrames(int count);
    void wait(float seconds);
    /// Whether `done` came true within so many seconds.
    bool waitUntil(const std::function<bool()>& done, float seconds = 30);
    void moveClock(std::int64_t seconds) { clockOffset_ += seconds; }

    void tap(engine::Vec2 point);
    /// The centre of what `findNode` finds; fails when there is none.
    void tap(std::string_view name);
    /// One finger from one point to another, a step to a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    void pressBack();

    void loseContext();
    void saveScreenshot(const std::string& file);
    desktop::StandInStore& store() { return *store_; }

    /// The asset paths of the effects and tunes that the game started, oldest first, since launch or `forgetSounds`.
    const std::vector<std::string>& effectsPlayed() const { return effects_; }
    const std::vector<std::string>& tunesPlayed() const { return tunes_; }
    void forgetSounds();

private:
    void waitForLoading();
    void waitForLevel();

    TemporaryFolder defaultData_;
    std::optional<desktop::GlWindow> window_;
    std::shared_ptr<desktop::StandInStore> store_;
    std::int64_t frames_ = 0;
    std::int64_t clockOffset_ = 0;
    bool draw_;
    std::vector<std::string> effects_;
    std::vector<std::string> tunes_;
};

}  // namespace playtest
