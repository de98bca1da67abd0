#pragma once

#include <array>
#include <string>

#include "shell/GameTypes.h"

/// The prizes of the wheel of fortune.
enum class eFortuneLots {
    TNT = 1,
    SUPERBOMB_A,
    SUPERBOMB_B,
    SHIELD_A,
    SHIELD_B,
    BOMB_UPGRADE_PACK_A,
    BOMB_UPGRADE_PACK_B,
    EARTHQUAKE_A,
    EARTHQUAKE_B,
    RUBBIES_1,
    RUBBIES_2,
    LUCKY_CHANCE,
};

/// The text key of a prize's name; null for a value that is no prize.
constexpr const char* lotName(eFortuneLots lot) {
    switch (lot) {
        case eFortuneLots::TNT: return "FORTUNE_LOT_TNT";
        case eFortuneLots::SUPERBOMB_A: return "FORTUNE_LOT_SUPERBOMB_A";
        case eFortuneLots::SUPERBOMB_B: return "FORTUNE_LOT_SUPERBOMB_B";
        case eFortuneLots::SHIELD_A: return "FORTUNE_LOT_SHIELD_A";
        case eFortuneLots::SHIELD_B: return "FORTUNE_LOT_SHIELD_B";
        case eFortuneLots::BOMB_UPGRADE_PACK_A: return "FORTUNE_LOT_BOMB_UPGRADE_PACK_A";
        case eFortuneLots::BOMB_UPGRADE_PACK_B: return "FORTUNE_LOT_BOMB_UPGRADE_PACK_B";
        case eFortuneLots::EARTHQUAKE_A: return "FORTUNE_LOT_EARTHQUAKE_A";
        case eFortuneLots::EARTHQUAKE_B: return "FORTUNE_LOT_EARTHQUAKE_B";
        case eFortuneLots::RUBBIES_1: return "FORTUNE_LOT_RUBBIES_1";
        case eFortuneLots::RUBBIES_2: return "FORTUNE_LOT_RUBBIES_2";
        case eFortuneLots::LUCKY_CHANCE: return "FORTUNE_LOT_LUCKY_CHANCE";
    }
    return nullptr;
}

/// One sector of the wheel of fortune.
struct FortuneLot {
    enum class Goods { Bonus, EveryBonus, Rubies, Spins };

    eFortuneLots lot;
    /// Its chance, out of 100.
    int weight;
    Goods goods;
    int count;
    const char* picture;
    eBonusTypes bonus = {};
};

/// In the order of the sectors on the wheel's picture.
inline constexpr std::array<FortuneLot, 12> LOTS_ORDER{{
    {eFortuneLots::RUBBIES_2, 10, FortuneLot::Goods::Rubies, 100, "lottery_icon_ruby2.png"},
    {eFortuneLots::EARTHQUAKE_B, 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_earthquake.png",
     eBonusTypes::Earthquake},
    {eFortuneLots::BOMB_UPGRADE_PACK_B, 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_bomb_upgrade.png",
     eBonusTypes::BombUpgrade},
    {eFortuneLots::SHIELD_A, 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_shields.png", eBonusTypes::Shield},
    {eFortuneLots::SUPERBOMB_B, 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_bombs.png", eBonusTypes::SuperBomb},
    {eFortuneLots::TNT, 2, FortuneLot::Goods::EveryBonus, 7, "lottery_icon_bomb's_pack.png"},
    {eFortuneLots::EARTHQUAKE_A, 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_earthquake.png",
     eBonusTypes::Earthquake},
    {eFortuneLots::RUBBIES_1, 15, FortuneLot::Goods::Rubies, 30, "lottery_icon_ruby.png"},
    {eFortuneLots::LUCKY_CHANCE, 5, FortuneLot::Goods::Spins, 2, "lottery_icon_lucky_spin.png"},
    {eFortuneLots::BOMB_UPGRADE_PACK_A, 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_bomb_upgrade.png",
     eBonusTypes::BombUpgrade},
    {eFortuneLots::SHIELD_B, 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_shields.png", eBonusTypes::Shield},
    {eFortuneLots::SUPERBOMB_A, 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_bombs.png", eBonusTypes::SuperBomb},
}};

/// The sector of a prize on the wheel; the number of sectors for a value that is no prize.
constexpr std::size_t lotNumberOfLot(eFortuneLots lot) {
    std::size_t sector = 0;
    while (sector < LOTS_ORDER.size() && LOTS_ORDER[sector].lot != lot) ++sector;
    return sector;
}

/// The sector that holds a prize; null for a value that is no prize.
constexpr const FortuneLot* lotOf(eFortuneLots lot) {
    const std::size_t sector = lotNumberOfLot(lot);
    return sector < LOTS_ORDER.size() ? &LOTS_ORDER[sector] : nullptr;
}

/// Null for a value that is no prize.
constexpr const char* lotSpriteName(eFortuneLots lot) {
    const FortuneLot* prize = lotOf(lot);
    return prize ? prize->picture : nullptr;
}

/// The text key of a prize's description; empty for a value that is no prize. No table holds these texts, as no
/// screen shows them.
inline std::string lotDescription(eFortuneLots lot) {
    const char* name = lotName(lot);
    return name ? std::string(name) + "_DESC" : std::string();
}
