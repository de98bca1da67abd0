#pragma once

#include <array>

#include "shell/GameTypes.h"

inline constexpr int kChapterCount = 6;
inline constexpr int kLevelsPerChapter = 30;
inline constexpr int kStarsPerLevel = 3;

/// What each of a level's stars pays.
struct sReward {
    std::array<int, kStarsPerLevel> diamonds;  // when it is earned for the first time
    std::array<int, kStarsPerLevel> scores;    // when it is earned again
};

struct Chapter {
    eLOCATION_TYPE location;
    eDayTime dayTime;
    int unlockStars;
    int energyCost;
    sReward reward;
};

inline constexpr sReward kStandardReward{{3, 5, 7}, {0, 0, 0}};

inline constexpr std::array<Chapter, kChapterCount> kChapters{{
    {eLOCATION_TYPE::Usa, eDayTime::Day, 0, 1, kStandardReward},
    {eLOCATION_TYPE::Usa, eDayTime::Night, 75, 1, kStandardReward},
    {eLOCATION_TYPE::GreatBritain, eDayTime::Day, 150, 1, kStandardReward},
    {eLOCATION_TYPE::GreatBritain, eDayTime::Night, 230, 1, kStandardReward},
    {eLOCATION_TYPE::China, eDayTime::Day, 310, 1, kStandardReward},
    {eLOCATION_TYPE::China, eDayTime::Night, 390, 1, kStandardReward},
}};

/// The level that teaches a bonus; a bonus that was never owned stays hidden before it.
struct BonusGateLevel {
    eBonusTypes bonus;
    int chapter;
    int level;
};

inline constexpr std::array<BonusGateLevel, 4> bonusGateLevels{{
    {eBonusTypes::Shield, 0, 14},
    {eBonusTypes::Earthquake, 0, 18},
    {eBonusTypes::BombUpgrade, 0, 22},
    {eBonusTypes::SuperBomb, 0, 10},
}};
