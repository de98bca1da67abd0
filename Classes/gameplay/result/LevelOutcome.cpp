/*
 * Turns the report of a finished level into pay, progress and analytics, and returns the outcome
 * for the result window to show. The stars held before are read first, and each new star is
 * weighed against them to pay either score or diamonds. A win is then recorded and saved, while a
 * loss raises the lose counter. It all works on the level that the shared GameProgress holds as
 * current.
 */
#include "gameplay/result/LevelOutcome.h"

#include <algorithm>

#include "gameplay/tutorials/TutorialTables.h"
#include "metagame/progress/GameProgress.h"
#include "shell/services/SocialServices.h"
#include "shell/services/StatisticsManager.h"
#include "shell/services/SystemWrapper.h"

namespace {

/// In each chapter, the level whose first win asks for a rating.
constexpr int ratePromptLevels[kChapterCount] = {10, 30, 30, 30, 30, 30};

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

void showRateViewIfNeeded(int chapter, int level) {
    // The range test stands before the lookup, so a chapter outside the table can't index it.
    if (chapter < 0 || chapter >= kChapterCount || level != ratePromptLevels[chapter]) return;
    SystemWrapper::showRateAlert();
}

// With 2 stars now and 1 before, the first pays its score, the second its diamonds, and the third,
// unearned, carries the diamonds it would have paid. A starsBefore of kClosed counts all the stars
// as earned before. Without a reward each worth stays 0.
LevelOutcome weighStars(int stars, int starsBefore, const sReward* reward) {
    LevelOutcome outcome;
    for (int i = 0; i < kStarsPerLevel; ++i) {
        LevelOutcome::Star& star = outcome.stars[i];
        star.earned = i < stars;
        star.earnedBefore = i < starsBefore || starsBefore == LevelProgress::kClosed;
        if (reward) star.worth = star.earnedBefore ? reward->scores[i] : reward->diamonds[i];
    }
    return outcome;
}

void recordWin(const LevelReport& report, LevelOutcome& outcome) {
    outcome.score = report.scoresInGameWorld;
    for (const auto& [earned, earnedBefore, worth] : outcome.stars) {
        if (earned && earnedBefore) outcome.score += worth;
        if (earned && !earnedBefore) progress()->getPlayerParameters()->increaseDiamondsForValue(worth);
    }
    // Asked before the result is applied, since afterwards a first win could look like a repeated
    // one.
    const bool firstScore = progress()->getScoresCountOfCurrentPlayingLevel() == 0;
    progress()->applyCurrentPlayingLevelWithProgress(report.getStarsCount(), outcome.score);
    progress()->unlockNextLevelIfNeeded();
    ScoresManager::postScoresToSocialNet(progress()->getSummaryScores());
    if (firstScore)
        showRateViewIfNeeded(progress()->currentPlayingChapterNumber, progress()->currentPlayingLevelNumber);
}

void recordTutorialWin(eTutorialsKeys key) {
    progress()->getPlayerParameters()->setTutorialSpecialLevelsCompletedFlag(key);
    StatisticsManager::tutorialFinish(TutorialTables::numberOf(key));
}

void reportLevelEnd(int stars, bool neverWon) {
    const int chapter = progress()->currentPlayingChapterNumber;
    const int level = progress()->currentPlayingLevelNumber;
    StatisticsManager::levelEnd(level, chapter, stars, neverWon);
    if (neverWon && level == kLevelsPerChapter)
        StatisticsManager::locationStars(chapter, progress()->getSummaryStarsCount());
}

}  // namespace

LevelOutcome fixProgress(const LevelReport& report, const sReward* reward) {
    const int starsBefore = progress()->getStarsCountOfCurrentPlayingLevel();
    LevelOutcome outcome = weighStars(report.getStarsCount(), starsBefore, reward);

    if (report.mainConditionCompleted) {
        if (progress()->isTutorialLevel())
            recordTutorialWin(progress()->currentPlayingTutorialKey);
        else
            recordWin(report, outcome);
        progress()->saveProgress();
    } else {
        progress()->setLoseCounter(progress()->getLoseCounter() + 1);
    }
    // starsBefore was read before the win was recorded, so a first win still counts as never won
    // here.
    if (!progress()->isTutorialLevel()) reportLevelEnd(report.getStarsCount(), starsBefore <= 0);
    return outcome;
}
