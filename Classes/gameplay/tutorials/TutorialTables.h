/*
 * Holds one constexpr table that ties a tutorial key to the bomb, bonus, beam and text of its
 * lesson, with the lookups over it. Getters that take a key go through one linear search, which
 * yields an empty lesson when no row matches; the way back from a bonus scans the rows itself. The
 * number of a key comes from its lowest set bit, not from its row.
 */
#pragma once

#include <array>
#include <bit>
#include <optional>

#include "shell/GameTypes.h"

/// What each tutorial teaches. `TutorialLayer` offers these operations as its own.
struct TutorialTables {
    struct Lesson {
        eTutorialsKeys key;
        eBombTypes bomb;
        // Empty for a lesson about a bomb alone; the super bomb's row has both a bomb and a bonus.
        std::optional<eBonusTypes> bonus;
        const char* beamName;  // where its level asks for the bomb
        const char* textKey;
    };

    /// In the order of the tutorial levels.
    static constexpr std::array<Lesson, 11> kLessons{{
        {eTutorialsKeys::FirstLevel, eBombTypes::Default, {}, "wood_beam_1x12", nullptr},
        {eTutorialsKeys::PowerfulBomb, eBombTypes::Powerful, {}, "stone_beam_1x3", "POWERFULL_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::ShrapnelBomb, eBombTypes::Shrapnel, {}, "glass_beam_1x5", "SHRAPNEL_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::FireBomb, eBombTypes::Fire, {}, "wood_beam_1x18", "FIRE_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::VacuumBomb, eBombTypes::Vacuum, {}, "wood_beam_1x2", "VACUUM_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::FreezeBomb, eBombTypes::Freeze, {}, "wood_beam_1x12", "FREEZE_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::LaserBomb, eBombTypes::Laser, {}, "wood_beam_1x14", "LASER_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::SuperBomb, eBombTypes::Super, eBonusTypes::SuperBomb, "wood_beam_1x6",
         "SUPER_BOMB_TUTORIAL_TEXT"},
        {eTutorialsKeys::ShieldBonus, eBombTypes::None, eBonusTypes::Shield, nullptr, "SHIELD_BONUS_TUTORIAL_TEXT"},
        {eTutorialsKeys::EarthquakeBonus, eBombTypes::None, eBonusTypes::Earthquake, nullptr,
         "EARTHQUAKE_BONUSE_TUTORIAL_TEXT"},
        {eTutorialsKeys::BombUpgradeBonus, eBombTypes::None, eBonusTypes::BombUpgrade, nullptr,
         "BOMB_UPGRADE_BONUS_TUTORIAL_TEXT"},
    }};

    /// Empty for a key that has no level.
    static constexpr Lesson lessonOf(eTutorialsKeys key) {
        for (const Lesson& lesson : kLessons)
            if (lesson.key == key) return lesson;
        // Value-initialised: no bonus and null strings, so the strings need a null check before
        // use.
        return {};
    }
    /// From 1 to 11.
    static constexpr int numberOf(eTutorialsKeys key) { return std::countr_zero(static_cast<unsigned>(key)); }

    static constexpr eTutorialsKeys getTutorialKeyOfBonus(eBonusTypes bonus) {
        // An empty optional never equals a value, so rows without a bonus are passed over: Shield
        // is found in the ninth row.
        for (const Lesson& lesson : kLessons)
            if (lesson.bonus == bonus) return lesson.key;
        return eTutorialsKeys::None;
    }
    static constexpr std::optional<eBonusTypes> getBonusTypeOfTutorialKey(eTutorialsKeys key) {
        return lessonOf(key).bonus;
    }
    static constexpr eBombTypes getBombTypeOfTutorialKey(eTutorialsKeys key) { return lessonOf(key).bomb; }
    // Null for the three bonus lessons that have no bomb, as well as for a key without a row.
    static constexpr const char* getBeamNameForTutorialKey(eTutorialsKeys key) { return lessonOf(key).beamName; }
    static constexpr eLOCATION_TYPE getTutorialSpecialLevelsLocation() { return eLOCATION_TYPE::Usa; }
    static constexpr eDayTime getTutorialSpecialLevelsDayTime() { return eDayTime::Day; }
};
