#pragma once

/// What the player has done in one level, as its saved text tells.
struct LevelProgress {
    /// The stars of a level that has not been opened.
    static constexpr int kClosed = -1;

    int stars = kClosed;
    int score = 0;
    bool energySpent = false;
};
