#pragma once

#include <array>

#include "core/Value.h"
#include "shell/GameTypes.h"

/// A count for each of the seven bomb kinds that a level can stock.
class BombStock {
public:
    explicit BombStock(int each = 0) { counts_.fill(each); }
    bool operator==(const BombStock&) const = default;

    static constexpr std::array kKinds{eBombTypes::Default,  eBombTypes::Powerful, eBombTypes::Vacuum, eBombTypes::Fire,
                                       eBombTypes::Shrapnel, eBombTypes::Freeze,   eBombTypes::Laser};
    static constexpr bool holds(eBombTypes kind) { return kind >= eBombTypes::Default && kind <= eBombTypes::Laser; }

    int& operator[](eBombTypes kind) { return counts_.at(toInt(kind) - 1); }
    int operator[](eBombTypes kind) const { return counts_.at(toInt(kind) - 1); }

private:
    std::array<int, kKinds.size()> counts_;
};

/// What a level file asks of the player, and what it hands out to do it with.
struct LevelParameters {
    BombStock bombs;
    /// The level is won once the building is no higher than this, in world units.
    float levelHeight = 0;
    eAdditionalConditionTypes additionalCondition = eAdditionalConditionTypes::None;
    /// No rule uses it, and it is not written.
    float noiseLevel = 0;

    bool operator==(const LevelParameters&) const = default;

    static LevelParameters createWithDictionary(const engine::Dictionary& description);
    engine::Dictionary createDescriptionDictionary() const;
    /// Each kind that the level stocks; empty when it stocks none.
    engine::Dictionary makeBombsDictionary() const;
    /// Empty without a second-star condition.
    engine::Dictionary makeMission2Dictionary() const;
};
