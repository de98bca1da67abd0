#pragma once

#include "platform/Application.h"

/// The game's answers to the life of its process.
class GameApplication : public engine::Application {
public:
    /// Lets layouts name the game's node classes and texts.
    static void prepareLayouts();
    /// Says that the assets are of no use, and ends the game.
    static void giveUpLoading();
    static bool hasGivenUp();

    /// False when there is no first scene to show.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void willTerminate() override;
};
