#pragma once

#include <algorithm>

#include "shell/GameTypes.h"

/// So many of one bonus, for real money.
struct BonusLot {
    eBonusTypes bonus;
    int count;
    iap::eProductTypes product;
};

inline constexpr BonusLot buyBonusLots[] = {
    {eBonusTypes::SuperBomb, 5, iap::eProductTypes::SuperBombs},
    {eBonusTypes::Shield, 5, iap::eProductTypes::Shields},
    {eBonusTypes::BombUpgrade, 5, iap::eProductTypes::BombUpgrades},
    {eBonusTypes::Earthquake, 5, iap::eProductTypes::Earthquakes},
};

/// Every bonus has one.
constexpr const BonusLot& bonusLotOfBonusType(eBonusTypes bonus) {
    return *std::ranges::find(buyBonusLots, bonus, &BonusLot::bonus);
}

// How many of each of the four bonuses a package holds.
inline constexpr int kTntPackageCount = 12;
inline constexpr int kTntMiniPackageCount = 7;
