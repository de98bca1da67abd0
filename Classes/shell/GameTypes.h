#pragma once

// The kinds of things that all parts of the game name. Their numbers are in level files, save files, tags and events.

enum class eBombTypes {
    None = 0,
    Default = 1,
    Powerful = 2,
    Vacuum = 3,
    Fire = 4,
    Shrapnel = 5,
    Freeze = 6,
    Laser = 7,
    Super = 8,
    BarrelFire = 9,
    BarrelBlast = 10,
    BarrelBoxEffect = 11,
    BarrelBoxBlast = 12,
};

enum class eBonusTypes { Shield = 1, Earthquake = 2, BombUpgrade = 3, SuperBomb = 4 };

enum class eMaterialTypes {
    Unknown = 0,
    Wood = 1,
    Stone = 2,
    Glass = 3,
    Metal = 4,
    Ice = 5,
    Shrapnel = 6,
    BeerBarrel = 7,
    Barrel = 8,
    BarrelBox = 9,
    Person = 10,
    SturdyPerson = 11,
    BonusBox = 12,
    FlimsyDecor = 13,
    LightDecor = 14,
    Decor = 15,
    HeavyDecor = 16,
    Wheel = 17,
};

enum class ePhysicSoundTypes { Hit = 1, Damage = 2, Destruction = 3 };

enum class eHumanSoundType { Cry = 1, Strike = 2, Fear = 3, Die = 4, Shield = 5 };

enum class eLOCATION_TYPE { None = 0, Usa = 2, GreatBritain = 4, China = 8, Arabic = 16 };

/// The word by which a location's scenery, music and map pages are named.
struct LocationWord {
    eLOCATION_TYPE location;
    const char* word;
};
inline constexpr LocationWord kLocationWords[] = {
    {eLOCATION_TYPE::Usa, "usa"},
    {eLOCATION_TYPE::GreatBritain, "great_britain"},
    {eLOCATION_TYPE::China, "china"},
    {eLOCATION_TYPE::Arabic, "arabic"},
};

/// Empty for no location.
constexpr const char* locationWord(eLOCATION_TYPE location) {
    for (const LocationWord& entry : kLocationWords)
        if (entry.location == location) return entry.word;
    return "";
}

enum class eDayTime { None = 0, Day = 1, Night = 2 };

/// What earns a level's second star. "Miser" is to use no bomb of that kind.
enum class eAdditionalConditionTypes {
    None = 0,
    MiserDefault = 1,
    MiserPowerful = 2,
    MiserFreeze = 3,
    MiserVacuum = 4,
    MiserFire = 5,
    MiserShrapnel = 6,
    HumanAlive = 7,
    HumanKill = 8,
};

/// What earns a level's third star.
enum class eAdditionalBonuses { None = 0, BonusBoxes = 2, GoalObjects = 4 };

enum class HumanTypes { Girl = 0, ManUsa = 1, ManGb = 2, ManCh = 3, ManArab = 4 };

/// One bit each; the first eleven also name the tutorial levels.
enum class eTutorialsKeys : unsigned {
    None = 0,
    FirstLevel = 2,
    PowerfulBomb = 4,
    ShrapnelBomb = 8,
    FireBomb = 16,
    VacuumBomb = 32,
    FreezeBomb = 64,
    LaserBomb = 128,
    SuperBomb = 256,
    ShieldBonus = 512,
    EarthquakeBonus = 1024,
    BombUpgradeBonus = 2048,
    ShowHint = 16384,
};

/// One bit each.
enum class eHints_types : unsigned {
    None = 0,
    Ruler = 1,
    Bonus = 2,
    HumanAlive = 4,
    HumanKill = 8,
    MiserDefault = 16,
    MiserPowerful = 32,
    MiserFire = 64,
    MiserFreeze = 128,
    MiserVacuum = 256,
    MiserShrapnel = 512,
    Energy = 2048,
    Diamonds = 4096,
};

namespace iap {

/// What the store sells.
enum class eProductTypes {
    None = 0,
    LotterySpins = 1,
    TntPackage = 2,
    TntMiniPackage = 3,
    DiscountTntPack = 4,
    BonusSalePack = 5,
    UnlockChapter1 = 6,
    UnlockChapter2 = 7,
    UnlockChapter3 = 8,
    UnlockChapter4 = 9,
    UnlockChapter5 = 10,
    UnlimitedEnergy = 11,
    SmallRubyPack = 12,
    LargeRubyPack = 13,
    SuperBombs = 14,
    Shields = 15,
    BombUpgrades = 16,
    Earthquakes = 17,
};

}  // namespace iap

/// The number behind any of these kinds.
template <class Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}
