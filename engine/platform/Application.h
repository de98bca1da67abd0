#pragma once

namespace engine {

/// The game's answers to the life of the program round it.
class Application {
public:
    virtual ~Application() = default;

    /// False when the game can't start.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual void willTerminate() = 0;
};

}  // namespace engine
