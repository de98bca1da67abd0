/*
 * Turns game events into sound file names and hands them to the engine's audio. Small tables give
 * the word for a bomb, material, voice or location, and the name functions put it into a path,
 * both for preloadLevelSounds and for the play methods, so the two agree on the files. Play
 * methods return the sound's id, or kNoSound where an event has no sound or comes too soon after
 * the last one. The manager keeps the time at which each rate-limited path last played and the
 * last beam variant used.
 */
#include "shell/SoundManager.h"

#include <vector>

#include "core/Log.h"
#include "core/Text.h"
#include "metagame/progress/GameProgress.h"
#include "shell/services/SystemWrapper.h"

namespace audio = engine::audio;
using engine::format;

namespace {

// The least time between two rate-limited plays of the same path; a repeat after exactly this long
// is still dropped.
constexpr float kRepeatSeconds = 0.3f;
// The variants are numbered from 1 in the file names, so raising this needs new hit and
// destruction files for each beam material.
constexpr int kBeamVariants = 3;

constexpr const char* kBombPlaced = "others/placing_of_bomb.mp3";
constexpr const char* kInventoryChange = "others/inventory_change_bomb.mp3";
constexpr const char* kBonusBoxHit = "others/bonus_box_hit.mp3";
constexpr const char* kForemanArrives = "others/Gameplay_character_move.mp3";
constexpr const char* kBurning = "beam_sound/beam_burning.mp3";
constexpr const char* kEarthquakeUsed = "bonuses/bonuse_use_earthquake.mp3";
constexpr const char* kUpgradeUsed = "bonuses/bonuse_use_bomb_uprgade.mp3";

// A barrel goes off as two bombs, of which only the first is heard.
constexpr std::pair<eBombTypes, const char*> kExplosions[] = {
    {eBombTypes::Default, "bomb_default"},   {eBombTypes::Powerful, "bomb_powerfull"},
    {eBombTypes::Vacuum, "bomb_vacuum"},     {eBombTypes::Fire, "bomb_fire"},
    {eBombTypes::Shrapnel, "bomb_shrapnel"}, {eBombTypes::Freeze, "bomb_freeze"},
    {eBombTypes::Laser, "bomb_laser"},       {eBombTypes::Super, "super_bomb"},
    {eBombTypes::BarrelFire, "bomb_barrel"}, {eBombTypes::BarrelBoxEffect, "bomb_barrel"},
};

// The Chinese one's first letter is a Cyrillic "с", as the file is named.
constexpr std::pair<eLOCATION_TYPE, const char*> kLocationOpenings[] = {
    {eLOCATION_TYPE::GreatBritain, "map_briton_appearance.mp3"},
    {eLOCATION_TYPE::China, "map_\u0441hinese_appearance.mp3"},
    {eLOCATION_TYPE::Arabic, "map_arab_appearance.mp3"},
};

// Materials left out, such as Person or Barrel, make no beam sound: playBeamSound returns early
// for them.
constexpr std::pair<eMaterialTypes, const char*> kBeamMaterials[] = {
    {eMaterialTypes::Wood, "wood"},   {eMaterialTypes::Stone, "stone"}, {eMaterialTypes::Glass, "glass"},
    {eMaterialTypes::Metal, "metal"}, {eMaterialTypes::Ice, "ice"},
};

// This one table serves both the reporter and the protesters, though protesters have no shield
// voice. gameSoundsOf and playProtestHumanSoundWithType each leave that one out.
constexpr std::pair<eHumanSoundType, const char*> kVoices[] = {
    {eHumanSoundType::Cry, "cry"}, {eHumanSoundType::Strike, "strike"}, {eHumanSoundType::Fear, "fear"},
    {eHumanSoundType::Die, "die"}, {eHumanSoundType::Shield, "shield"},
};

/// Empty for a key that the table lacks.
template <class Key, size_t Count>
const char* wordFor(const std::pair<Key, const char*> (&table)[Count], Key wanted) {
    // A plain search, as the tables are short. Callers test the first character of the result to
    // see whether there is a sound.
    for (const auto& [key, word] : table)
        if (key == wanted) return word;
    return "";
}

std::string explosionSound(const char* bomb) {
    return format("explosion_sounds/%s_explosion.mp3", bomb);
}

// Wood, no destruction and variant 2 give "beam_sound/beam_wood_hit_2.mp3".
std::string beamSound(const char* material, bool destruction, int variant) {
    return format("beam_sound/beam_%s_%s_%d.mp3", material, destruction ? "destruction" : "hit", variant);
}

std::string reporterSound(const char* voice) {
    return format("human_sounds/Gameplay_reporter_%s.mp3", voice);
}

// The voice files say "britain" where locationWord has "great_britain"; the other locations use
// the common word.
std::string protestSound(eLOCATION_TYPE location, const char* voice) {
    const char* place = location == eLOCATION_TYPE::GreatBritain ? "britain" : locationWord(location);
    return format("human_sounds/Gameplay_human_%s_%s.mp3", place, voice);
}

std::string winLoseSound(bool win) {
    return win ? "interface_win_window.mp3" : "interface_lose_window.mp3";
}

std::string starSound(int star) {
    return format("win_star%d.mp3", star);
}

// Lists names relative to the gameplay folder: 7 single sounds, 10 explosions, 5 materials x 3
// variants x 2 = 30 beam sounds, 5 reporter voices and 4 protest voices, 56 in all. Both barrel
// kinds share one explosion file, so that name comes twice.
std::vector<std::string> gameSoundsOf(eLOCATION_TYPE location) {
    std::vector<std::string> names{kBombPlaced, kInventoryChange, kBonusBoxHit, kForemanArrives,
                                   kBurning,    kEarthquakeUsed,  kUpgradeUsed};
    for (const auto& [kind, bomb] : kExplosions) names.push_back(explosionSound(bomb));
    for (const auto& [kind, material] : kBeamMaterials) {
        for (int variant = 1; variant <= kBeamVariants; ++variant) {
            names.push_back(beamSound(material, false, variant));
            names.push_back(beamSound(material, true, variant));
        }
    }
    for (const auto& [type, voice] : kVoices) {
        names.push_back(reporterSound(voice));
        if (type != eHumanSoundType::Shield) names.push_back(protestSound(location, voice));
    }
    return names;
}

// The old track is stopped first, so asking for the track already playing goes through a stop and
// a new play as well.
void playMusic(const std::string& file) {
    audio::stopMusic();
    audio::playMusic(file);
}

}  // namespace

// Created at the first call, which also applies the player's sound setting, and never deleted.
SoundManager* SoundManager::sharedManger() {
    static auto* const manager = new SoundManager;
    return manager;
}

// One saved setting governs both volumes at the start; afterwards effects and music can be turned
// on and off separately. It reads the player's parameters, so GameProgress must be usable before
// the first sharedManger() call.
SoundManager::SoundManager() {
    const bool on = GameProgress::sharedProgress()->getPlayerParameters()->getSoundEnabled();
    turnEffectsSounds(on);
    turnBackgroundMusic(on);
}

// Protest voices are preloaded for this location alone, whereas playProtestHumanSoundWithType
// takes the current one from GameProgress. The two have to match for the preload to help.
void SoundManager::preloadLevelSounds(eLOCATION_TYPE location) {
    for (const std::string& name : gameSoundsOf(location)) audio::preloadEffect(kGameplayFolder + name);
    for (const std::string& name : {winLoseSound(true), winLoseSound(false), starSound(1), starSound(2), starSound(3)})
        audio::preloadEffect(kInterfaceFolder + name);
}

void SoundManager::startPlayingMenuMusic() {
    playMusic("sounds/menu_music.mp3");
}

std::string SoundManager::backgroundMusicNameForLocationType(eLOCATION_TYPE location) {
    return kGameplayFolder + format("back_music/backmusic_%s.mp3", locationWord(location));
}

void SoundManager::startPlayingGameWorldMusic(eLOCATION_TYPE location) {
    playMusic(backgroundMusicNameForLocationType(location));
}

// Changes the volume and neither stops nor starts a track, so turning music back on needs no track
// name.
void SoundManager::turnBackgroundMusic(bool on) {
    audio::setMusicVolume(on ? 1 : 0);
}

// Play methods do not look at this setting: while effects are off they still call the audio and
// return its ids.
void SoundManager::turnEffectsSounds(bool on) {
    audio::setEffectsVolume(on ? 1 : 0);
}

void SoundManager::stopSoundWithID(SoundId sound) {
    audio::stopEffect(sound);
}

void SoundManager::pause() {
    audio::pauseAll();
}

void SoundManager::resume() {
    audio::resumeAll();
}

// Limits repeats by path, so different files never hold each other back. If a path played at 10.0,
// a request at 10.2 is dropped and one at 10.4 plays.
SoundManager::SoundId SoundManager::playSoundFromPath(const std::string& path, bool rateLimited) {
    if (!rateLimited) return audio::playEffect(path);
    const double now = SystemWrapper::absoluteTime();
    // For a new path this stores the present time, which makes the elapsed time 0; without isFirst
    // the very first play would be refused.
    const auto [entry, isFirst] = lastPlayed_.try_emplace(path, now);
    // A clock that was set back must not silence the world until it has caught up.
    const double elapsed = now - entry->second;
    if (!isFirst && elapsed >= 0 && elapsed <= kRepeatSeconds) return kNoSound;
    // Updated only when the sound really plays. If dropped requests counted too, a steady stream
    // of them would keep the sound silent for good.
    entry->second = now;
    return audio::playEffect(path);
}

SoundManager::SoundId SoundManager::playStartGameSound() {
    return audio::playEffect("sounds/menu_start.mp3");
}

SoundManager::SoundId SoundManager::playButtonClickSound() {
    return playInterfaceSound("button_click.mp3");
}

// Goes straight to the audio and so past the repeat check of playSoundFromPath: quick changes in
// the inventory are each heard.
SoundManager::SoundId SoundManager::playInventoryChangeSound() {
    return audio::playEffect(kGameplayFolder + kInventoryChange);
}

SoundManager::SoundId SoundManager::playLotteryRotate() {
    return playInterfaceSound("roulette_rotate.mp3");
}

SoundManager::SoundId SoundManager::playLotteryWinSound() {
    return playInterfaceSound("roulette_win.mp3");
}

SoundManager::SoundId SoundManager::playWinLoseSound(bool win) {
    return playInterfaceSound(winLoseSound(win));
}

// The number becomes part of the file name; preloadLevelSounds prepares stars 1 to 3.
SoundManager::SoundId SoundManager::playSoundOfWinStarNumbered(int star) {
    return playInterfaceSound(starSound(star));
}

SoundManager::SoundId SoundManager::playBuildingWasBuiltSound() {
    return playInterfaceSound("map_building_built.mp3");
}

SoundManager::SoundId SoundManager::playContratChangedStatusSound() {
    return playInterfaceSound("map_contract_change_status.mp3");
}

SoundManager::SoundId SoundManager::playSoundOfElixirUsing() {
    return playInterfaceSound("interface_elixir_use.mp3");
}

SoundManager::SoundId SoundManager::playBuildingProfitCollectSound() {
    return playInterfaceSound("map_building_profit_collect.mp3");
}

SoundManager::SoundId SoundManager::playMapPathTraceSound() {
    return playInterfaceSound("map_path_trace.mp3");
}

// Usa is not in the table, so it ends in the log line and kNoSound.
SoundManager::SoundId SoundManager::playNewLocationOpenningSound(eLOCATION_TYPE location) {
    const char* sound = wordFor(kLocationOpenings, location);
    if (*sound) return playInterfaceSound(sound);
    engine::log("ERROR. Can't play sound for such location type.");
    return kNoSound;
}

SoundManager::SoundId SoundManager::playbombPlacedSound() {
    return playGameSound(kBombPlaced);
}

// None, BarrelBlast and BarrelBoxBlast have no entry and stay silent without a log line.
SoundManager::SoundId SoundManager::playBombExplosionSound(eBombTypes kind) {
    const char* bomb = wordFor(kExplosions, kind);
    return *bomb ? playGameSound(explosionSound(bomb)) : kNoSound;
}

SoundManager::SoundId SoundManager::playBeerBarrelDestroySound() {
    return playGameSound("others/beer_barrel_destroy.mp3");
}

SoundManager::SoundId SoundManager::playBonuseSound() {
    return playGameSound(kBonusBoxHit);
}

SoundManager::SoundId SoundManager::playBurningSound() {
    return playGameSound(kBurning);
}

// Shield and SuperBomb get no sound from here.
SoundManager::SoundId SoundManager::playBonusUseSound(eBonusTypes bonus) {
    switch (bonus) {
        case eBonusTypes::Earthquake: return playGameSound(kEarthquakeUsed);
        case eBonusTypes::BombUpgrade: return playGameSound(kUpgradeUsed);
        default: return kNoSound;
    }
}

SoundManager::SoundId SoundManager::playMainHeroAppearanceInGameWorld() {
    return playGameSound(kForemanArrives);
}

SoundManager::SoundId SoundManager::playSuccessLineDrawingInGameWorld() {
    return playGameSound("others/Gameplay_dottedLine_move.mp3");
}

SoundManager::SoundId SoundManager::playBeamSound(eMaterialTypes material, ePhysicSoundTypes type) {
    const char* word = wordFor(kBeamMaterials, material);
    if (!*word) return kNoSound;
    // Damage has no files of its own and shares the hit sounds.
    const bool destruction = type == ePhysicSoundTypes::Destruction;
    // A reference, so that the step below is kept in the field for the next call. Hits and
    // destructions count separately, but all materials share the two counters.
    int& variant = destruction ? destructionVariant_ : hitVariant_;
    // Steps through 1, 2, 3 and back to 1: from 3 comes 3 % 3 + 1 = 1. The result stays within the
    // numbers that gameSoundsOf preloads.
    variant = variant % kBeamVariants + 1;
    return playGameSound(beamSound(word, destruction, variant));
}

// The reporter sounds the same in every location, so no location is needed here.
SoundManager::SoundId SoundManager::playReporterHumanSoundWithType(eHumanSoundType type) {
    return playGameSound(reporterSound(wordFor(kVoices, type)));
}

// Shield is turned away first, because the shared voice table does have a word for it and would
// lead to a name that gameSoundsOf leaves out.
SoundManager::SoundId SoundManager::playProtestHumanSoundWithType(eHumanSoundType type) {
    if (type == eHumanSoundType::Shield) return kNoSound;
    return playGameSound(protestSound(GameProgress::sharedProgress()->getCurrentLocation(), wordFor(kVoices, type)));
}
