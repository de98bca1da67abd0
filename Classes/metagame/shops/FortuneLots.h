#pragma once

#include <array>

#include "shell/GameTypes.h"

/// One sector of the wheel of fortune.
struct FortuneLot {
    enum class Goods { Bonus, EveryBonus, Rubies, Spins };

    const char* nameKey;
    /// Its chance, out of 100.
    int weight;
    Goods goods;
    int count;
    const char* picture;
    eBonusTypes bonus = {};
};

/// In the order of the sectors on the wheel's picture.
inline constexpr std::array<FortuneLot, 12> LOTS_ORDER{{
    {"FORTUNE_LOT_RUBBIES_2", 10, FortuneLot::Goods::Rubies, 100, "lottery_icon_ruby2.png"},
    {"FORTUNE_LOT_EARTHQUAKE_B", 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_earthquake.png",
     eBonusTypes::Earthquake},
    {"FORTUNE_LOT_BOMB_UPGRADE_PACK_B", 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_bomb_upgrade.png",
     eBonusTypes::BombUpgrade},
    {"FORTUNE_LOT_SHIELD_A", 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_shields.png", eBonusTypes::Shield},
    {"FORTUNE_LOT_SUPERBOMB_B", 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_bombs.png", eBonusTypes::SuperBomb},
    {"FORTUNE_LOT_TNT", 2, FortuneLot::Goods::EveryBonus, 7, "lottery_icon_bomb's_pack.png"},
    {"FORTUNE_LOT_EARTHQUAKE_A", 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_earthquake.png",
     eBonusTypes::Earthquake},
    {"FORTUNE_LOT_RUBBIES_1", 15, FortuneLot::Goods::Rubies, 30, "lottery_icon_ruby.png"},
    {"FORTUNE_LOT_LUCKY_CHANCE", 5, FortuneLot::Goods::Spins, 2, "lottery_icon_lucky_spin.png"},
    {"FORTUNE_LOT_BOMB_UPGRADE_PACK_A", 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_bomb_upgrade.png",
     eBonusTypes::BombUpgrade},
    {"FORTUNE_LOT_SHIELD_B", 5, FortuneLot::Goods::Bonus, 5, "lottery_icon_shields.png", eBonusTypes::Shield},
    {"FORTUNE_LOT_SUPERBOMB_A", 12, FortuneLot::Goods::Bonus, 2, "lottery_icon_bombs.png", eBonusTypes::SuperBomb},
}};
