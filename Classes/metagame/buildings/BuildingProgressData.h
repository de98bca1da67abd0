#pragma once

#include "core/Value.h"

enum class eProgressState { None = 0, Opened = 1, Completed = 2 };

/// How far the player has come with one building of the map.
struct BuildingProgressData {
    /// Seconds since the epoch.
    double lastProfitAbsTime = 0;
    eProgressState buildingState = eProgressState::None;
    bool avaible = false;

    bool operator==(const BuildingProgressData&) const = default;

    static BuildingProgressData createWithDictionary(const engine::Dictionary* saved);
    engine::Dictionary progressDictionary() const;
};
