/*
 * Keeps the player's progress in memory and moves it to and from one protected save file. Level
 * results live as short texts in nested dictionaries, which are parsed at each read and rebuilt at
 * each change, so the dictionaries can be saved as they are. A win is expected to be applied first
 * and the next level unlocked after it, because unlocking reads the stars and the star total that
 * applying has stored. Changes reach the file only through saveProgress.
 */
#include "metagame/progress/GameProgress.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/Text.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "shell/SoundManager.h"
#include "shell/services/SystemWrapper.h"
#include "shell/storage/FileOperation.h"
#include "shell/storage/SavedFields.h"

using engine::format;

namespace {

constexpr const char* kFile = "player_progress.db";
// 6 chapters of 30 levels with 3 stars each make 540, the upper limit for a loaded star total.
constexpr int kAllStars = kChapterCount * kLevelsPerChapter * kStarsPerLevel;
constexpr double kVideoOfferSeconds = 12 * 60 * 60;
constexpr size_t kVideoOffersAllowed = 10;

std::string chapterKey(int chapter) {
    return format("chapter_%d", chapter);
}

std::string levelKey(int level) {
    return format("level_%d", level);
}

// Reads the digits at the start and stops at the first other character, so "7;100;t" gives 7. Text
// with no leading number, or with one too large for an int, leaves the 0.
int leadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool isChapter(int chapter) {
    return chapter >= 0 && chapter < kChapterCount;
}

// Infinity and NaN count as unreadable, so they cannot spread into later arithmetic.
std::optional<double> numberOfText(const engine::Value& value) {
    const auto number = savedNumber<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

/// The saver's "{%f,%f}".
std::optional<engine::Vec2> pointOfText(const engine::Value& value) {
    const std::string& text = value.asString();
    const size_t comma = text.find(',');
    // The comma is at index 1 or later once the opening brace is confirmed, which keeps the
    // substring lengths below valid. For "{12.5,-3}" it is at 5, so the parts are 4 and 2
    // characters long: "12.5" and "-3".
    if (!value.getIf<std::string>() || !text.starts_with('{') || !text.ends_with('}') || comma == std::string::npos)
        return std::nullopt;
    const auto x = numberOfText(text.substr(1, comma - 1));
    const auto y = numberOfText(text.substr(comma + 1, text.size() - comma - 2));
    if (!x || !y) return std::nullopt;
    const engine::Vec2 point{static_cast<float>(*x), static_cast<float>(*y)};
    // Two finite doubles can still overflow as floats, and a coordinate such as 1e30 fits a float
    // while its square does not. Testing the squared length refuses both cases.
    return std::isfinite(point.lengthSquared()) ? std::optional(point) : std::nullopt;
}

/// Each chapter's dictionary of level texts; a chapter or a level of another kind is left out.
engine::Dictionary readLevels(const engine::Value* saved, std::vector<std::string>& leftOut) {
    engine::Dictionary levels;
    // A missing section is normal and goes unreported; only one of the wrong kind is named.
    if (saved && !saved->getIf<engine::Dictionary>()) leftOut.emplace_back("ProgressDic");
    if (!saved || !saved->getIf<engine::Dictionary>()) return levels;
    for (const auto& [chapter, entries] : *saved->getIf<engine::Dictionary>()) {
        const std::string where = "ProgressDic/" + chapter;
        if (!entries.getIf<engine::Dictionary>()) {
            leftOut.push_back(where);
            continue;
        }
        // Only the kind of each entry is checked here. What the text says is limited later, by the
        // functions that parse stars and score.
        engine::Dictionary kept;
        for (const auto& [level, text] : *entries.getIf<engine::Dictionary>())
            if (text.getIf<std::string>())
                kept.set(level, text);
            else
                leftOut.push_back(where + "/" + level);
        levels.set(chapter, std::move(kept));
    }
    return levels;
}

}  // namespace

GameProgress* GameProgress::sharedProgress() {
    // The static initializer runs once, and the object is handed out only after loading. It is
    // never deleted. Nothing called from loadProgress may ask for sharedProgress, as that would
    // re-enter this initialization.
    static GameProgress* const progress = [] {
        auto* loaded = new GameProgress;
        loaded->loadProgress();
        return loaded;
    }();
    return progress;
}

void GameProgress::loadProgress() {
    const engine::Dictionary dictionary =
        FileOperation::readDicFromFileWithProtection(kFile).value_or(engine::Dictionary{});
    // A value that no game writes, from an edited or damaged file, is left out rather than trusted, and named; the
    // file is kept, as the next save would lose it.
    std::vector<std::string> leftOut;
    {
        // The block ends the reader's life before leftOut is tested below, so everything reported
        // up to that point counts.
        SavedReader saved(dictionary, "", leftOut);
        const engine::Value* player = saved.value("PlayerParameters");
        if (player && !player->getIf<engine::Dictionary>()) saved.leaveOut("PlayerParameters");
        player_ =
            PlayerParameters::createWithDictionary(player ? player->getIf<engine::Dictionary>() : nullptr, &leftOut);
        levels_ = readLevels(saved.value("ProgressDic"), leftOut);

        // Later lookups use this number as an index into kChapters through at, which throws
        // outside 0 to 5.
        saved.number("lastChapter", currentPlayingChapterNumber, 0, kChapterCount - 1);
        saved.number("unlockedChaptersFlags", unlockedChaptersFlags_, INT_MIN);
        saved.number("summaryStars", summaryStars_, 0, kAllStars);
        // The map offers a level from 1 to 30, or none.
        if (int level = progressLevel_; saved.value("progressLevelNumber")) {
            // The range has to admit kNoLevel, which is -1, and so lets 0 through as well; 0 is no
            // level on the map and is refused separately. Working on a copy keeps progressLevel_
            // unchanged in that case.
            saved.number("progressLevelNumber", level, kNoLevel, kLevelsPerChapter);
            if (level == 0)
                saved.leaveOut("progressLevelNumber");
            else
                progressLevel_ = level;
        }
        saved.value("progressChapterNumber");  // written for others, and never read
        if (const engine::Value* offset = saved.value("lastMapOffsetPoint")) {
            if (const auto point = pointOfText(*offset))
                lastMapOffset_ = *point;
            else
                saved.leaveOut("lastMapOffsetPoint");
        }
        if (const engine::Value* stamp = saved.value("syncTimestamp")) {
            if (const auto seconds = numberOfText(*stamp))
                lastSyncTimeStamp_ = *seconds;
            else
                saved.leaveOut("syncTimestamp");
        }
        // Stamps are appended in their saved order, which keeps the newest at the front as
        // isVideoOfferAllowed needs.
        videoOfferTimeStamps_.clear();
        if (const engine::Value* stamps = saved.value("videoOfferStamsList")) {
            bool whole = stamps->getIf<engine::Array>() != nullptr;
            for (const engine::Value& stamp : stamps->asArray()) {
                const auto seconds = savedNumber<std::int64_t>(stamp);
                if (seconds) videoOfferTimeStamps_.push_back(*seconds);
                // One unreadable stamp gets the list reported, but the readable ones around it are
                // still kept.
                whole = whole && seconds;
            }
            if (!whole) saved.leaveOut("videoOfferStamsList");
        }

        unlimitedEnergy_ = saved.flag("unlimitedEnergy");
        noAd_ = saved.flag("noAd");
        competitionLayerHidden_ = saved.flag("competitionLayerHidden");
        // The sense is reversed: saveProgress writes this key only once the first launch is over.
        firstLaunch_ = !saved.flag("firstLaunch");
    }
    if (!leftOut.empty()) FileOperation::keepAside(kFile, leftOut);
}

void GameProgress::saveProgress() const {
    using std::to_string;
    // Numbers are stored as text, and loadProgress parses them back. A key renamed here must be
    // renamed there too, or its value is lost at the next load.
    engine::Dictionary saved{
        {"PlayerParameters", player_.descriptionDictionary()},
        {"ProgressDic", levels_},
        {"lastMapOffsetPoint", format("{%f,%f}", lastMapOffset_.x, lastMapOffset_.y)},
        {"lastChapter", to_string(currentPlayingChapterNumber)},
        {"unlockedChaptersFlags", to_string(unlockedChaptersFlags_)},
        {"summaryStars", to_string(summaryStars_)},
        {"progressLevelNumber", to_string(progressLevel_)},
        {"progressChapterNumber", to_string(currentPlayingChapterNumber)},
        {"syncTimestamp", format("%f", lastSyncTimeStamp_)},
    };
    writeSavedFlag(saved, "unlimitedEnergy", unlimitedEnergy_);
    writeSavedFlag(saved, "noAd", noAd_);
    writeSavedFlag(saved, "competitionLayerHidden", competitionLayerHidden_);
    if (!firstLaunch_) saved.set("firstLaunch", "no");

    engine::Array stamps;
    for (const std::int64_t stamp : videoOfferTimeStamps_) stamps.emplace_back(to_string(stamp));
    if (!stamps.empty()) saved.set("videoOfferStamsList", std::move(stamps));

    FileOperation::saveDicToFileWithProtection(saved, kFile);
}

void GameProgress::applySoundEnabled(bool enabled) {
    player_.setSoundEnabled(enabled);
    SoundManager::sharedManger()->turnBackgroundMusic(enabled);
    SoundManager::sharedManger()->turnEffectsSounds(enabled);
}

void GameProgress::setCurrentPlayingLevelNumber(int level) {
    // A repeat of the same level keeps the count of losses. The tutorial test has to come before
    // the key is cleared below, since isTutorialLevel looks at that key.
    if (level != currentPlayingLevelNumber || isTutorialLevel()) loseCounter_ = 0;
    currentPlayingLevelNumber = level;
    currentPlayingTutorialKey = eTutorialsKeys::None;
}

void GameProgress::setCurrentPlayingTutorialKey(eTutorialsKeys key) {
    if (key != currentPlayingTutorialKey) loseCounter_ = 0;
    currentPlayingTutorialKey = key;
    // A level number and a tutorial key exclude each other: each of the two setters resets what
    // the other one sets.
    currentPlayingLevelNumber = kNoLevel;
}

eLOCATION_TYPE GameProgress::getCurrentLocation() const {
    return isTutorialLevel() ? TutorialTables::getTutorialSpecialLevelsLocation()
                             : getLocationTypeOfChapter(currentPlayingChapterNumber);
}

const sReward* GameProgress::getCurrentPlayingLevelRewardData() const {
    return &kChapters.at(currentPlayingChapterNumber).reward;
}

std::string GameProgress::getFilePathOfCurrentPlayingLevel() const {
    return getFilePathOfLevel(currentPlayingChapterNumber, currentPlayingLevelNumber);
}

int GameProgress::getStarsCountOfCurrentPlayingLevel() {
    return getStarsCountOfLevel(currentPlayingChapterNumber, currentPlayingLevelNumber);
}

int GameProgress::getScoresCountOfCurrentPlayingLevel() {
    return getScoresCountOfLevel(currentPlayingChapterNumber, currentPlayingLevelNumber);
}

void GameProgress::applyCurrentPlayingLevelWithProgress(int stars, int score) {
    // Has to be read before the new result is stored, because afterwards the old star count is
    // gone. A later win on level 30 therefore does not raise the flag again.
    const bool firstWin = getStarsCountOfCurrentPlayingLevel() <= 0 && stars > 0;
    applyLevelProgress(currentPlayingChapterNumber, currentPlayingLevelNumber, stars, score);
    if (firstWin && currentPlayingLevelNumber == kLevelsPerChapter) lastLevelCompleted_ = true;
}

bool GameProgress::unlockNextLevelIfNeeded() {
    // Relies on the win having been applied already; a level without stars opens nothing.
    if (getStarsCountOfCurrentPlayingLevel() <= 0) return false;

    const int next = currentPlayingLevelNumber + 1;
    // A missing text is what marks a level as closed. After level 30 there is no next level in the
    // chapter, so nothing opens here.
    const bool opens = next <= kLevelsPerChapter && !getProgressStringOfLevel(currentPlayingChapterNumber, next);
    if (opens) {
        applyLevelProgress(currentPlayingChapterNumber, next, 0, 0, 0);
        progressLevel_ = next;
    }
    // Runs even when no level was opened, since a replay with more stars can also reach a
    // chapter's threshold.
    unlockChaptersIfNeeded();
    return opens;
}

std::string GameProgress::getChapterSubPath(int chapter) {
    return format("levels/chapter_%d/", chapter);
}

std::string GameProgress::getFilePathOfLevel(int chapter, int level) {
    return getChapterSubPath(chapter) + format("level_%d.plist", level);
}

engine::Dictionary& GameProgress::getProgressOfChapter(int chapter) {
    return savedSection(levels_, chapterKey(chapter));
}

std::optional<std::string> GameProgress::getProgressStringOfLevel(int chapter, int level) {
    engine::Dictionary& levels = getProgressOfChapter(chapter);
    // Levels 0 and 1 get the entry "0;0;f" on their first read. As a read can therefore change the
    // dictionary, the functions built on this one are not const.
    if (const auto* text = levels[levelKey(level)].getIf<std::string>()) return *text;
    if (level != 0 && level != 1) return std::nullopt;
    std::string opened = createLevelProgressStringFromParams(0, 0, 0);
    levels.set(levelKey(level), opened);
    return opened;
}

void GameProgress::setProgressStringForLevel(int chapter, int level, std::string_view text) {
    getProgressOfChapter(chapter).set(levelKey(level), std::string(text));
}

// Stars 2, score 1500 and flag 1 give "2;1500;t". Any flag other than 1 is written as "f", so
// kKeep has to be resolved by the caller beforehand.
std::string GameProgress::createLevelProgressStringFromParams(int stars, int score, int flag) {
    return format("%d;%d;%s", stars, score, flag == 1 ? "t" : "f");
}

int GameProgress::getStarsCountFromLevelProgressString(std::string_view text) {
    // An edited save file gets no more stars than a level has.
    return std::clamp(leadingNumber(text), LevelProgress::kClosed, kStarsPerLevel);
}

int GameProgress::getScoresCountFromLevelProgressString(std::string_view text) {
    // In "2;1500;t" the rest after the first separator is "1500;t", and the number at its start is
    // the score.
    const size_t separator = text.find(';');
    // Nor a score that would take from the summary.
    return separator == std::string_view::npos ? 0 : std::max(leadingNumber(text.substr(separator + 1)), 0);
}

bool GameProgress::getSpendEnergyFlagFromLevelProgressString(std::string_view text) {
    // The flag is whatever follows the last separator, and only an exact "t" counts as paid.
    const size_t separator = text.rfind(';');
    return text.substr(separator == std::string_view::npos ? 0 : separator + 1) == "t";
}

LevelProgress GameProgress::getProgressOfLevel(int chapter, int level) {
    const std::optional<std::string> text = getProgressStringOfLevel(chapter, level);
    // With no text, the defaults of LevelProgress stand for a closed level.
    if (!text) return {};
    return {.stars = getStarsCountFromLevelProgressString(*text),
            .score = getScoresCountFromLevelProgressString(*text),
            .energySpent = getSpendEnergyFlagFromLevelProgressString(*text)};
}

void GameProgress::setSpendEnergyFlagForLevel(bool spent, int chapter, int level) {
    applyLevelProgress(chapter, level, kKeep, kKeep, spent ? 1 : 0);
}

// Merges a result into the stored entry. With "2;500;f" stored, 3 stars and a score of 400 add 1
// to the star total and leave "3;500;f": the stars improve, the higher old score stays, and the
// flag is kept by default.
void GameProgress::applyLevelProgress(int chapter, int level, int stars, int score, int flag) {
    const std::optional<std::string> old = getProgressStringOfLevel(chapter, level);
    const int oldStars = old ? getStarsCountFromLevelProgressString(*old) : LevelProgress::kClosed;
    const int oldScore = old ? getScoresCountFromLevelProgressString(*old) : kKeep;
    const bool oldFlag = old && getSpendEnergyFlagFromLevelProgressString(*old);

    // Only the gain is added, so replays never count the same star twice. A closed level counts as
    // 0 stars here, so opening one with 0 stars leaves the total alone.
    if (stars > oldStars) summaryStars_ += stars - std::max(oldStars, 0);
    const int newStars = stars == kKeep || stars < oldStars ? oldStars : stars;
    const int newScore = score == kKeep || score < oldScore ? oldScore : score;
    // Unlike stars and score, the flag can go back: an explicit 0 turns a paid start into an
    // unpaid one.
    const int newFlag = flag == kKeep ? oldFlag : flag;
    setProgressStringForLevel(chapter, level, createLevelProgressStringFromParams(newStars, newScore, newFlag));
}

bool GameProgress::areAllLevelsOnChapterCompleted(int chapter) {
    for (int level = 1; level <= kLevelsPerChapter; ++level)
        if (!getProgressStringOfLevel(chapter, level)) return false;
    return true;
}

int GameProgress::getNeededEnergyForLevelStart(int chapter, int level) {
    // A level with all three stars costs nothing to replay. The paid flag of the level plays no
    // part in this answer.
    if (unlimitedEnergy_ || getStarsCountOfLevel(chapter, level) == kStarsPerLevel) return 0;
    return kChapters.at(chapter).energyCost;
}

// Picks the first level that is open but not yet won: with levels 1 to 4 won and 5 open, it is 5.
// Closed levels do not match, as their mark differs from 0, so a chapter with every open level won
// gives kNoLevel.
void GameProgress::updateCurrentProgressLevel() {
    progressLevel_ = kNoLevel;
    for (int level = 1; level <= kLevelsPerChapter && progressLevel_ == kNoLevel; ++level)
        if (getStarsCountOfLevel(currentPlayingChapterNumber, level) == 0) progressLevel_ = level;
}

eLOCATION_TYPE GameProgress::getLocationTypeOfChapter(int chapter) {
    return isChapter(chapter) ? kChapters[chapter].location : eLOCATION_TYPE::None;
}

int GameProgress::chapterOfLocationTypeAndDayTime(eLOCATION_TYPE location, eDayTime dayTime) {
    const auto chapter = std::ranges::find(kChapters, location, &Chapter::location);
    if (chapter == kChapters.end()) return 0;
    // Counts on the night chapter directly following the day chapter of the same place in
    // kChapters. Great Britain is first found at index 2, so its night gives 3.
    return static_cast<int>(chapter - kChapters.begin()) + (dayTime == eDayTime::Day ? 0 : 1);
}

const char* GameProgress::getLocationNameFromLocationType(eLOCATION_TYPE location) {
    const char* word = locationWord(location);
    // The word table answers an unknown place with an empty word, which callers of this function
    // get as null.
    return *word ? word : nullptr;
}

eLOCATION_TYPE GameProgress::getLocationTypeFromLocationName(std::string_view name) {
    const auto found = std::ranges::find(kLocationWords, name, &LocationWord::word);
    return found == std::end(kLocationWords) ? eLOCATION_TYPE::None : found->location;
}

int GameProgress::getStarsCountOfChapter(int chapter) {
    int sum = 0;
    for (int level = 1; level <= kLevelsPerChapter; ++level) {
        const int stars = getStarsCountOfLevel(chapter, level);
        // Levels open in order, so the first closed one ends the sum. The break also keeps its
        // mark from being added as a number.
        if (stars == LevelProgress::kClosed) break;
        sum += stars;
    }
    return sum;
}

std::int64_t GameProgress::getSummaryScores() {
    // The sum covers 180 levels whose scores may each be as large as an int holds, hence the wider
    // type.
    std::int64_t sum = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter)
        for (int level = 1; level <= kLevelsPerChapter; ++level) sum += getScoresCountOfLevel(chapter, level);
    return sum;
}

bool GameProgress::isChapterNumberUnlocked(int chapter) const {
    // Bit N stands for chapter N, so the starting value 1 means that only the first chapter is
    // open. The range test comes first and keeps the shift within the six valid bits.
    return isChapter(chapter) && (unlockedChaptersFlags_ & (1 << chapter));
}

void GameProgress::setChapterNumberUnlocked(int chapter) {
    if (isChapter(chapter)) unlockedChaptersFlags_ |= 1 << chapter;
}

// Compares the total over all chapters with each threshold: 160 stars open chapters 0, 1 and 2,
// which need 0, 75 and 150. Bits are only ever set, so a chapter once open stays open.
void GameProgress::unlockChaptersIfNeeded() {
    for (int chapter = 0; chapter < kChapterCount; ++chapter)
        if (summaryStars_ >= getStarsCountForChapterUnlock(chapter)) setChapterNumberUnlocked(chapter);
}

bool GameProgress::isBonusAvailable(eBonusTypes bonus) const {
    const eTutorialsKeys tutorial = TutorialTables::getTutorialKeyOfBonus(bonus);
    // Inside a tutorial only the bonus it teaches can be used, whatever the player owns.
    if (isTutorialLevel()) return currentPlayingTutorialKey == tutorial;
    // A count of 0 still passes: it belongs to a bonus that was owned and used up, while a
    // negative count means never owned.
    if (player_.getTutorialCompletedFlag(tutorial) || player_.getBonusTypeCount(bonus) >= 0) return true;

    const BonusGateLevel& gate = *std::ranges::find(bonusGateLevels, bonus, &BonusGateLevel::bonus);
    // Without a current level every gate counts as passed, as an unsigned compare has it.
    return currentPlayingChapterNumber > gate.chapter || currentPlayingLevelNumber >= gate.level ||
           currentPlayingLevelNumber == kNoLevel;
}

bool GameProgress::isAnyBonusFromInventoryAvaiable() const {
    return isBonusAvailable(eBonusTypes::Earthquake) || isBonusAvailable(eBonusTypes::Shield) ||
           isBonusAvailable(eBonusTypes::BombUpgrade);
}

bool GameProgress::isVideoOfferAllowed() {
    const double cutoff = SystemWrapper::absoluteTime() - kVideoOfferSeconds;
    // The oldest stamps are at the back, so the loop can stop at the first one younger than twelve
    // hours. Expired stamps are dropped for good, which also keeps them out of the next save.
    while (!videoOfferTimeStamps_.empty() && static_cast<double>(videoOfferTimeStamps_.back()) < cutoff)
        videoOfferTimeStamps_.pop_back();
    return videoOfferTimeStamps_.size() < kVideoOffersAllowed;
}
