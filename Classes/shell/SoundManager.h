#pragma once

#include <map>
#include <string>
#include <string_view>

#include "audio/Audio.h"
#include "shell/GameTypes.h"

/// The one place that knows the sound files. Interface sounds always play; each noise of the physics world starts at
/// most once per clock second, so that a collapse doesn't pile them up.
class SoundManager {
public:
    using SoundId = engine::audio::EffectId;
    /// What a sound that did not play answers.
    static constexpr SoundId kNoSound = engine::audio::kNoEffect;

    static SoundManager* sharedManger();

    /// Decodes what a level in this location can play, so that no frame of play has to.
    void preloadLevelSounds(eLOCATION_TYPE location);

    void startPlayingMenuMusic();
    void startPlayingGameWorldMusic(eLOCATION_TYPE location);
    /// Music that is turned off goes on playing, silently.
    void turnBackgroundMusic(bool on);
    void turnEffectsSounds(bool on);
    void stopSoundWithID(SoundId sound);
    void pause();
    void resume();

    SoundId playStartGameSound();
    SoundId playButtonClickSound();
    /// The click of the bomb and bonus buttons.
    SoundId playInventoryChangeSound();
    SoundId playLotteryRotate();
    SoundId playLotteryWinSound();
    SoundId playWinLoseSound(bool win);
    SoundId playSoundOfWinStarNumbered(int star);
    SoundId playBuildingWasBuiltSound();
    SoundId playContratChangedStatusSound();
    SoundId playSoundOfElixirUsing();
    SoundId playBuildingProfitCollectSound();
    SoundId playMapPathTraceSound();
    SoundId playNewLocationOpenningSound(eLOCATION_TYPE location);

    SoundId playbombPlacedSound();
    SoundId playBombExplosionSound(eBombTypes kind);
    SoundId playBeerBarrelDestroySound();
    SoundId playBonuseSound();
    SoundId playBurningSound();
    SoundId playBonusUseSound(eBonusTypes bonus);
    SoundId playMainHeroAppearanceInGameWorld();
    SoundId playSuccessLineDrawingInGameWorld();
    SoundId playBeamSound(eMaterialTypes material, ePhysicSoundTypes type);
    SoundId playReporterHumanSoundWithType(eHumanSoundType type);
    SoundId playProtestHumanSoundWithType(eHumanSoundType type);

    static std::string backgroundMusicNameForLocationType(eLOCATION_TYPE location);

    /// When each game sound last started, by its path.
    const std::map<std::string, double>& getGamePlayedSoundsTimeStamps() const { return lastPlayed_; }

private:
    SoundManager();

    /// A rate-limited sound is skipped while the same file started within the repeat time.
    SoundId playSoundFromPath(const std::string& path, bool rateLimited);
    SoundId playInterfaceSound(const std::string& name) { return playSoundFromPath(kInterfaceFolder + name, false); }
    SoundId playGameSound(const std::string& name) { return playSoundFromPath(kGameplayFolder + name, true); }

    static inline const std::string kInterfaceFolder = "sounds/interface/";
    static inline const std::string kGameplayFolder = "sounds/gameplay/";

    std::map<std::string, double> lastPlayed_;
    int hitVariant_ = 0;
    int destructionVariant_ = 0;
};
