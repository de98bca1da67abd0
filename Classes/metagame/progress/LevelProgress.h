#pragma once

#include <string>
#include <string_view>

/// What the player has done in one level. Its saved text is "stars;score;t", with "f" while its start is unpaid.
struct LevelProgress {
    /// The stars of a level that has not been opened.
    static constexpr int kClosed = -1;

    int stars = kClosed;
    int score = 0;
    bool energySpent = false;

    static LevelProgress fromString(std::string_view text);
    std::string toString() const;
};
