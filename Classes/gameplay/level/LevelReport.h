#pragma once

#include "shell/GameTypes.h"

/// How a level ended.
struct LevelReport {
    /// The building came down far enough.
    bool mainConditionCompleted = false;
    eAdditionalConditionTypes additionalCondition = eAdditionalConditionTypes::None;
    bool additionalConditionPassed = false;
    eAdditionalBonuses bonuses = eAdditionalBonuses::None;
    /// False in a level that has no such goal.
    bool bonusesReceived = false;
    HumanTypes humanType = HumanTypes::ManUsa;
    int scoresInGameWorld = 0;

    bool operator==(const LevelReport&) const = default;

    int getStarsCount() const { return mainConditionCompleted ? 1 + additionalConditionPassed + bonusesReceived : 0; }
};
