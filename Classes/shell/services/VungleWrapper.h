#pragma once

#include <functional>

/// Video ads, which no screen offers yet.
class VungleWrapper {
public:
    static void startVungle();
    /// Called, with true, when a video's view has been dismissed.
    static void setDelegate(std::function<void(bool watched)> delegate);
    static bool adIsAvailable();
    static void playAd();
};
