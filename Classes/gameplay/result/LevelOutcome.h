#pragma once

#include <array>

#include "gameplay/level/LevelReport.h"
#include "metagame/progress/Chapters.h"

/// What a finished level has paid.
struct LevelOutcome {
    struct Star {
        bool earned = false;
        /// It then pays score in place of diamonds.
        bool earnedBefore = false;
        /// What it pays, or would have.
        int worth = 0;
    };

    /// Earned stars fill these from the first.
    std::array<Star, kStarsPerLevel> stars;
    int score = 0;
};

/// Hands the result of the current level to the progress record, saves a win, and reports to analytics.
/// `reward` is null in a tutorial level.
LevelOutcome fixProgress(const LevelReport& report, const sReward* reward);
