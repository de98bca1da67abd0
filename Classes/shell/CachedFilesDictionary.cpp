/*
 * Reads the particle property lists once and hands them out by key. The first call of shared
 * creates the cache and fills it from kFiles, passing each file through readDefinition, which lets
 * only usable definitions in. A file that fails leaves its key empty without stopping the rest, so
 * users of getDictionaryForKey must expect null.
 */
#include "shell/CachedFilesDictionary.h"

#include "core/PropertyList.h"
#include "core/Text.h"
#include "platform/FileCache.h"
#include "scene/ParticleDefinition.h"

namespace {

using enum eCachedFilesDictionariesKeys;

constexpr std::pair<eCachedFilesDictionariesKeys, const char*> kFiles[] = {
    {Flinders, "flinders_particle"},
    {Burning, "burning_particle"},
    {Erosion, "erosion_particle"},
    {FireExplosion, "fire_explosion_particle"},
    {FireSpotlight, "fire_spotlight_particle"},
    {FireExplosionRing, "fire_explosion_ring"},
    {VacuumSpotlight, "vacuum_spotlight_particle"},
    {ShrapnelSpotlight, "shrapnel_spotlight_particle"},
    {FreezeSpotlight, "freeze_spotlight_particle"},
    {DynamiteSpotlight, "dynamite_spotlight_particle"},
    {VacuumExplosion1, "vacuum_explosion_particle_1"},
    {VacuumExplosion2, "vacuum_explosion_particle_2"},
    {VacuumExplosion3, "vacuum_explosion_particle_3"},
    {FreezeExplosion, "freeze_explosion_particle"},
    {FreezeFinish, "freeze_finish_particle"},
    {SuperBombExplosion1, "superbomb_explosion_particle_1"},
    {SuperBombExplosion2, "superbomb_explosion_particle_2"},
    {LaserExplosion, "laser_explosion_particle"},
    {ShrapnelEffect, "shrapnel_effect_particle"},
    {FreezingEffect, "freezing_effect_particle"},
    {DestructionSmoke, "destraction_smoke_particle"},
    {LandingSmokeLeft, "landing_smoke_left"},
    {LandingSmokeRight, "landing_smoke_right"},
    {WinStars, "win_stars"},
    {LevelUp, "level_up1"},
};

}  // namespace

// Held by a pointer rather than as a plain static object, so that purge can destroy the cache and
// shared can build it again.
std::unique_ptr<CachedFilesDictionary>& CachedFilesDictionary::instance() {
    static std::unique_ptr<CachedFilesDictionary> cache;
    return cache;
}

CachedFilesDictionary* CachedFilesDictionary::shared() {
    std::unique_ptr<CachedFilesDictionary>& cache = instance();
    if (!cache) {
        cache = std::make_unique<CachedFilesDictionary>();
        cache->loadFilesToDictionaries();
    }
    return cache.get();
}

void CachedFilesDictionary::purge() {
    instance().reset();
}

// The pointer leads into the map: adding other keys leaves it valid, replacing this key changes
// what it shows, and purge makes it dangle.
const engine::Dictionary* CachedFilesDictionary::getDictionaryForKey(eCachedFilesDictionariesKeys key) const {
    const auto entry = dictionaries_.find(key);
    return entry == dictionaries_.end() ? nullptr : &entry->second;
}

std::optional<engine::Dictionary> CachedFilesDictionary::readDefinition(const std::string& file) {
    auto dictionary = engine::readPropertyList(file);
    // A huge count or an unknown emitter would exhaust memory or fail when the effect is made; refuse it while the
    // file can still be named.
    if (!dictionary || engine::ParticleDefinition::read(*dictionary)) return dictionary;
    return engine::rejectFile(file, "it is no usable particle definition");
}

void CachedFilesDictionary::setDictionaryForKey(engine::Dictionary dictionary, eCachedFilesDictionariesKeys key) {
    dictionaries_.insert_or_assign(key, std::move(dictionary));
}

void CachedFilesDictionary::addDictionary(const std::string& path, eCachedFilesDictionariesKeys key) {
    // When the file is refused, whatever the key held before stays in place.
    if (auto dictionary = readDefinition(path)) setDictionaryForKey(std::move(*dictionary), key);
}

void CachedFilesDictionary::loadFilesToDictionaries() {
    // Flinders, for example, is read from "particles/flinders_particle.plist".
    for (const auto& [key, name] : kFiles) addDictionary(engine::format("particles/%s.plist", name), key);
}
