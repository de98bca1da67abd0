#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"
#include "metagame/progress/Chapters.h"
#include "metagame/progress/LevelProgress.h"
#include "metagame/progress/PlayerParameters.h"

/// Everything that the player has achieved and owns, and the only owner of its save file.
class GameProgress {
public:
    static constexpr int kNoLevel = -1;
    static constexpr int kKeep = -1;

    /// The first call loads the save file.
    static GameProgress* sharedProgress();

    void loadProgress();
    void saveProgress() const;

    PlayerParameters* getPlayerParameters() { return &player_; }
    void setPlayerParameters(const PlayerParameters& player) { player_ = player; }
    /// Stores the switch and applies it; it is saved with the next save.
    void applySoundEnabled(bool enabled);

    // What is being played.

    int currentPlayingChapterNumber = 0;
    /// `kNoLevel` in a tutorial level, and right after the map has shown a chapter.
    int currentPlayingLevelNumber = 1;
    eTutorialsKeys currentPlayingTutorialKey = eTutorialsKeys::None;

    void setCurrentPlayingLevelNumber(int level);
    void setCurrentPlayingTutorialKey(eTutorialsKeys key);
    bool isTutorialLevel() const { return currentPlayingTutorialKey != eTutorialsKeys::None; }
    bool isPlaying(int chapter, int level) const {
        return currentPlayingChapterNumber == chapter && currentPlayingLevelNumber == level;
    }
    /// Of the tutorial level or else the chapter.
    eLOCATION_TYPE getCurrentLocation() const;
    const sReward* getCurrentPlayingLevelRewardData() const;
    std::string getFilePathOfCurrentPlayingLevel() const;
    int getStarsCountOfCurrentPlayingLevel();
    int getScoresCountOfCurrentPlayingLevel();
    /// Takes in a win; the better of the old and the new stars and score stay.
    void applyCurrentPlayingLevelWithProgress(int stars, int score);
    /// After a win: opens the next level, answering whether it was closed, and every chapter that the stars now allow.
    bool unlockNextLevelIfNeeded();

    // Levels, numbered from 1. A level's entry is the text "stars;score;t", with "f" while its start is unpaid.

    /// "levels/chapter_N/".
    static std::string getChapterSubPath(int chapter);
    static std::string getFilePathOfLevel(int chapter, int level);
    /// The chapter's entries, made and kept on first use.
    engine::Dictionary& getProgressOfChapter(int chapter);
    /// No text for a level that has not been opened. The first of a chapter always is, and so is level 0: reading
    /// either opens it.
    std::optional<std::string> getProgressStringOfLevel(int chapter, int level);
    void setProgressStringForLevel(int chapter, int level, std::string_view text);
    /// A flag of 1 marks the start paid.
    static std::string createLevelProgressStringFromParams(int stars, int score, int flag);
    static int getStarsCountFromLevelProgressString(std::string_view text);
    static int getScoresCountFromLevelProgressString(std::string_view text);
    static bool getSpendEnergyFlagFromLevelProgressString(std::string_view text);
    /// `LevelProgress::kClosed` for a level that has not been opened.
    int getStarsCountOfLevel(int chapter, int level) { return getProgressOfLevel(chapter, level).stars; }
    int getScoresCountOfLevel(int chapter, int level) { return getProgressOfLevel(chapter, level).score; }
    bool getSpendEnergyFlagForLevel(int chapter, int level) { return getProgressOfLevel(chapter, level).energySpent; }
    void setSpendEnergyFlagForLevel(bool spent, int chapter, int level);
    /// Stars and score only grow; 0 stars opens the level. `kKeep` in an argument keeps what is there.
    void applyLevelProgress(int chapter, int level, int stars, int score, int flag = kKeep);
    /// Every level of the chapter has been opened.
    bool areAllLevelsOnChapterCompleted(int chapter);
    int getNeededEnergyForLevelStart(int chapter, int level);
    /// The level of the current chapter that the map offers next, or `kNoLevel`.
    int getProgressLevelNumber() const { return progressLevel_; }
    void setProgressLevelNumber(int level) { progressLevel_ = level; }
    void updateCurrentProgressLevel();

    // Chapters, numbered from 0.

    static eLOCATION_TYPE getLocationTypeOfChapter(int chapter);
    /// The first chapter set there, by day or else by night; 0 for a place with no chapter.
    static int chapterOfLocationTypeAndDayTime(eLOCATION_TYPE location, eDayTime dayTime);
    /// Null for no place.
    static const char* getLocationNameFromLocationType(eLOCATION_TYPE location);
    /// `eLOCATION_TYPE::None` for an unknown name.
    static eLOCATION_TYPE getLocationTypeFromLocationName(std::string_view name);
    static eDayTime getDaytimeOfChapter(int chapter) { return kChapters.at(chapter).dayTime; }
    static int getStarsCountForChapterUnlock(int chapter) { return kChapters.at(chapter).unlockStars; }
    /// Up to the first level that has not been opened.
    int getStarsCountOfChapter(int chapter);
    int getSummaryStarsCount() const { return summaryStars_; }
    void setSummaryStarsCount(int stars) { summaryStars_ = stars; }
    std::int64_t getSummaryScores();
    bool isChapterNumberUnlocked(int chapter) const;
    void setChapterNumberUnlocked(int chapter);

    // Bonuses.

    bool isBonusAvailable(eBonusTypes bonus) const;
    /// The super bomb doesn't count: it lives among the bombs.
    bool isAnyBonusFromInventoryAvaiable() const;

    // Video offers: at most ten in twelve hours.

    void addVideoOfferTimeStamp(std::int64_t seconds) { videoOfferTimeStamps_.push_front(seconds); }
    bool isVideoOfferAllowed();

    // Odds and ends.

    engine::Vec2 getLastMapOffset() const { return lastMapOffset_; }
    void setLastMapOffset(engine::Vec2 offset) { lastMapOffset_ = offset; }
    double getLastAdTime() const { return lastAdTime_; }
    void setLastAdTime(double seconds) { lastAdTime_ = seconds; }
    /// Losses and restarts of the current level in a row.
    int getLoseCounter() const { return loseCounter_; }
    void setLoseCounter(int count) { loseCounter_ = count; }
    bool getIsFirstLaunch() const { return firstLaunch_; }
    void setIsFirstLaunch(bool first) { firstLaunch_ = first; }
    bool getCompetitionLayerHidden() const { return competitionLayerHidden_; }
    void setCompetitionLayerHidden(bool hidden) { competitionLayerHidden_ = hidden; }
    /// The chapter's last level has just had its first win.
    bool getLastLevelCompletedFlag() const { return lastLevelCompleted_; }
    void setLastLevelCompletedFlag(bool completed) { lastLevelCompleted_ = completed; }
    bool getUnlimitedEnergy() const { return unlimitedEnergy_; }
    void setUnlimitedEnergy(bool unlimited) { unlimitedEnergy_ = unlimited; }
    double getLastSyncTimeStamp() const { return lastSyncTimeStamp_; }
    void setLastSyncTimeStamp(double seconds) { lastSyncTimeStamp_ = seconds; }
    bool getNoAd() const { return noAd_; }
    void setNoAd(bool noAd) { noAd_ = noAd; }
    const engine::Dictionary& getProgressDic() const { return levels_; }
    void setProgressDic(engine::Dictionary levels) { levels_ = std::move(levels); }

private:
    LevelProgress getProgressOfLevel(int chapter, int level);
    void unlockChaptersIfNeeded();

    PlayerParameters player_;
    engine::Dictionary levels_;                      // "chapter_N" holds "level_N" texts, as they are saved
    std::deque<std::int64_t> videoOfferTimeStamps_;  // newest first
    engine::Vec2 lastMapOffset_;
    double lastAdTime_ = 0;
    int loseCounter_ = 0;
    int summaryStars_ = 0;
    int progressLevel_ = kNoLevel;
    int unlockedChaptersFlags_ = 1;
    bool firstLaunch_ = true;
    bool competitionLayerHidden_ = false;
    bool lastLevelCompleted_ = false;
    bool unlimitedEnergy_ = false;

    // The game sets none of these; they are written back as they were read.
    double lastSyncTimeStamp_ = 0;
    bool noAd_ = false;
};
