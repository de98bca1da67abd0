#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Value.h"

enum class eCachedFilesDictionariesKeys {
    Flinders = 1,
    Burning,
    Erosion,
    FireExplosion,
    FireSpotlight,
    FireExplosionRing,
    VacuumSpotlight,
    ShrapnelSpotlight,
    FreezeSpotlight,
    DynamiteSpotlight = 10,
    VacuumExplosion1,
    VacuumExplosion2,
    VacuumExplosion3,
    FreezeExplosion,
    FreezeFinish,
    SuperBombExplosion1,
    SuperBombExplosion2,
    LaserExplosion,
    ShrapnelEffect,
    FreezingEffect = 20,
    DestructionSmoke,
    LandingSmokeLeft,
    LandingSmokeRight,
    WinStars,
    LevelUp = 25,
};

/// The particle definitions, read once.
class CachedFilesDictionary {
public:
    /// The first call reads every file.
    static CachedFilesDictionary* shared();
    /// Drops the cache, so that the next `shared` reads every file again.
    static void purge();

    /// Null when the file could not be read.
    const engine::Dictionary* getDictionaryForKey(eCachedFilesDictionariesKeys key) const;
    /// Replaces what the key held.
    void setDictionaryForKey(engine::Dictionary dictionary, eCachedFilesDictionariesKeys key);
    /// Stores nothing when the file gives no usable definition.
    void addDictionary(const std::string& path, eCachedFilesDictionariesKeys key);

    /// A file that the particle systems can be made from; a bad one is logged and gives nothing.
    static std::optional<engine::Dictionary> readDefinition(const std::string& file);

private:
    void loadFilesToDictionaries();

    static std::unique_ptr<CachedFilesDictionary>& instance();

    std::map<eCachedFilesDictionariesKeys, engine::Dictionary> dictionaries_;
};
