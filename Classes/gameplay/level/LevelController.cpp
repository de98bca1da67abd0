/*
 * Keeps the rules of one level: the bomb stock, the score, and the judgement of whether the level
 * is over. The host feeds time and motion to update, which calls analyze once the building has
 * been quiet long enough or patience runs out. analyze then ends the level, offers the player to
 * finish by hand, or leaves things for a later judgement. An ending goes through levelFinished,
 * which hands the delegate a report. resetAnalyzing starts the judging time over.
 */
#include "gameplay/level/LevelController.h"

#include <algorithm>
#include <optional>

#include "metagame/progress/GameProgress.h"

using enum eAdditionalConditionTypes;

namespace {

// Seconds of judging.
constexpr float kFirstJudgement = 2;
// From this time on each update judges, moving or burning or not, until the judging time is set
// back.
constexpr float kPatienceEnds = 10;
constexpr float kQuietNeeded = 1;

constexpr float kQuietMotion = 0.05f;

constexpr int kScorePerUnusedBomb = 500;
constexpr int kScorePerSurvivor = 750;
constexpr float kScoreForFlattening = 3000;
constexpr float kScoreAtTargetHeight = 100;

constexpr std::pair<eAdditionalConditionTypes, eBombTypes> miserConditionBombTypes[] = {
    {MiserDefault, eBombTypes::Default}, {MiserPowerful, eBombTypes::Powerful}, {MiserFreeze, eBombTypes::Freeze},
    {MiserVacuum, eBombTypes::Vacuum},   {MiserFire, eBombTypes::Fire},         {MiserShrapnel, eBombTypes::Shrapnel},
};

/// For how long the building has been still, if it is. It carries over from one judging, and one level, to the next.
std::optional<float> quietTime;

PlayerParameters* player() {
    return GameProgress::sharedProgress()->getPlayerParameters();
}

}  // namespace

LevelController::LevelController(const LevelParameters& parameters, const sReward* reward,
                                 LevelControllerDelegate* delegate)
    : parameters_(parameters), reward_(reward), delegate_(delegate) {
    // A kind given as 0 is not written, so it keeps the stock's own mark for a kind that is not in
    // the level.
    for (const eBombTypes kind : BombStock::kKinds)
        if (parameters.bombs[kind] != 0) stock_[kind] = parameters.bombs[kind];
}

LevelController* LevelController::createWithLevelParameters(const LevelParameters& parameters, const sReward* reward,
                                                            LevelControllerDelegate* delegate) {
    return engine::make<LevelController>(parameters, reward, delegate);
}

int LevelController::getSuperBombsCount() const {
    return player()->getBonusTypeCount(eBonusTypes::SuperBomb);
}

int LevelController::getBombsCountOfType(eBombTypes kind) const {
    // Super bombs belong to the player, not to the level. A tutorial level shows one whatever the
    // player owns, and changeBombsCount doesn't charge for it.
    if (kind == eBombTypes::Super) return GameProgress::sharedProgress()->isTutorialLevel() ? 1 : getSuperBombsCount();
    return BombStock::holds(kind) ? stock_[kind] : kNotInLevel;
}

int LevelController::changeBombsCount(eBombTypes kind, int change) {
    int count = kNotInLevel;
    if (BombStock::holds(kind)) {
        count = stock_[kind] += change;
    } else if (kind == eBombTypes::Super) {
        if (!GameProgress::sharedProgress()->isTutorialLevel())
            player()->increaseBonusTypeCountForValue(eBonusTypes::SuperBomb, change);
        count = std::max(getSuperBombsCount(), 0);
    }
    delegate_->levelBombsCountChanged();
    return count;
}

bool LevelController::thereAreNoBombsAvoidingBombsWithType(eBombTypes avoided) const {
    // Freeze bombs alone bring nothing down.
    return std::ranges::all_of(BombStock::kKinds, [&](eBombTypes kind) {
        // Below 1 covers both a used-up kind and one that the level doesn't stock.
        return kind == eBombTypes::Freeze || kind == avoided || stock_[kind] < 1;
    });
}

eBombTypes LevelController::bombTypeFromAdditionalMiserCondition(eAdditionalConditionTypes condition) {
    for (const auto& [miser, kind] : miserConditionBombTypes)
        if (miser == condition) return kind;
    return eBombTypes::None;
}

bool LevelController::analyzeAdditionalCondition(eAdditionalConditionTypes condition) const {
    if (condition == HumanAlive) return people.total > 0 && people.destroyed == 0;
    if (condition == HumanKill) return people.allDestroyed();
    // A kind that the level doesn't stock reads -1 against the file's 0, so its condition never holds.
    const eBombTypes forbidden = bombTypeFromAdditionalMiserCondition(condition);
    // Holds as long as none of the kind is spent: with 3 in the file, a stock of 3 passes and 2
    // fails.
    return forbidden != eBombTypes::None && stock_[forbidden] == parameters_.bombs[forbidden];
}

bool LevelController::isAdditionalConditionCompleted(eAdditionalConditionTypes* condition) const {
    const eAdditionalConditionTypes own = parameters_.additionalCondition;
    if (condition) *condition = own;
    return own != None && analyzeAdditionalCondition(own);
}

// Bonus boxes take precedence: goal objects count only in a level without boxes. With neither, the
// result is false and the caller's goal is left as it was.
bool LevelController::analyzeBonuses(eAdditionalBonuses* goal) const {
    const auto answer = [goal](eAdditionalBonuses kind, const Tally& tally) {
        if (goal) *goal = kind;
        return tally.allDestroyed();
    };
    if (bonusBoxes.total > 0) return answer(eAdditionalBonuses::BonusBoxes, bonusBoxes);
    if (goalObjects.total > 0) return answer(eAdditionalBonuses::GoalObjects, goalObjects);
    return false;
}

bool LevelController::analyzeCurrentBonuses() const {
    eAdditionalBonuses goal = eAdditionalBonuses::None;
    const bool met = analyzeBonuses(&goal);
    // A goal still at None means the level has no bonus to earn, which here counts as met, unlike
    // in analyzeBonuses.
    return met || goal == eAdditionalBonuses::None;
}

void LevelController::increaseScoreForDestroyedGameObject(int score) {
    score_ = std::max(score_ + score, 0);
}

void LevelController::resetAnalyzing(bool analyzing) {
    analyzing_ = analyzing;
    judgingTime_ = 0;
    manualFinishOffered_ = false;
}

// With steps of 0.5 and no quiet time carried over, a still building is first looked at after 2
// seconds, which starts the quiet time at 0; it reaches 1 at 3 seconds, and analyze runs.
void LevelController::update(float dt, float motion, bool burning) {
    judgingTime_ += dt;
    if (judgingTime_ < kFirstJudgement) return;

    if (judgingTime_ >= kPatienceEnds) {
        analyze();
    } else if (motion > kQuietMotion || burning) {
        quietTime.reset();
    } else if (!quietTime) {
        quietTime = 0;
    } else if ((*quietTime += dt) >= kQuietNeeded) {
        // Cleared so that the next judgement needs another full quiet second.
        quietTime.reset();
        analyze();
    }
}

void LevelController::analyze() {
    const bool waitsForSuperBombs = continueWithSuperBomb_ && getSuperBombsCount() != 0;
    if (analzyeHeight()) return analyzeReachedHeight(waitsForSuperBombs);

    // While the target height is not reached, the level goes on as long as a bomb is in stock or
    // placed, or super bombs are awaited; having no beams left ends it regardless.
    const bool outOfBombs = isThereAreNoBombs() && delegate_->bombsPlacedOnBeamsCount() == 0 && !waitsForSuperBombs;
    if (outOfBombs || delegate_->thereAreNoBeamsForBombsPlacing()) levelFinished();
}

// The height is won, so only the other stars are open. The level ends at once if more bombs can't
// gain any, the player may finish by hand while they can, and otherwise it ends unless super bombs
// are awaited, when nothing happens until a later judgement.
void LevelController::analyzeReachedHeight(bool waitsForSuperBombs) {
    const eAdditionalConditionTypes condition = parameters_.additionalCondition;
    const bool conditionHolds = analyzeCurrentAdditionalCondition();
    // Of the conditions, only killing everybody can still be met with more bombs.
    if (analyzeCurrentBonuses() && (conditionHolds || condition != HumanKill)) return levelFinished();

    // Bombs that would cost the second star don't count as bombs left.
    const eBombTypes spared = conditionHolds ? bombTypeFromAdditionalMiserCondition(condition) : eBombTypes::None;
    // With the bonus still open, MiserFire holding, 2 fire bombs left and nothing else in stock or
    // placed, this is true: using the fire bombs would lose that star.
    const bool outOfBombs = thereAreNoBombsAvoidingBombsWithType(spared) && delegate_->bombsPlacedOnBeamsCount() == 0;
    if (!outOfBombs && !delegate_->thereAreNoBeamsForBombsPlacing())
        allowToFinishManualy();
    else if (!waitsForSuperBombs)
        levelFinished();
}

void LevelController::levelFinished() {
    delegate_->levelFinished(createLevelReport());
    stopAnalyzing();
    finished_ = true;
}

void LevelController::allowToFinishManualy() {
    // Judgements can repeat on each update, so the delegate is asked only once until
    // resetAnalyzing clears the flag.
    if (manualFinishOffered_) return;
    delegate_->allowToFinishManualy();
    manualFinishOffered_ = true;
}

void LevelController::allPlacedBombWereRemoved() {
    if (analyzing_) allowToFinishManualy();
}

// Two unused bombs give 1000, a building at half the target height 3000 - 2900 * 0.5 = 1550, and
// three survivors under HumanAlive 2250: 4800 in all.
int LevelController::winningScore() const {
    int score = 0;
    // The floor at 0 keeps the -1 of a kind that isn't stocked from costing points.
    for (const eBombTypes kind : BombStock::kKinds) score += kScorePerUnusedBomb * std::max(stock_[kind], 0);

    // A target of 0 would divide by zero; what stands is never below the ground.
    const float standing = getSuccessHeight() > 0 ? std::max(currentHeight_, 0.0f) / getSuccessHeight() : 0;
    score += static_cast<int>(kScoreForFlattening - (kScoreForFlattening - kScoreAtTargetHeight) * standing);

    if (parameters_.additionalCondition == HumanAlive)
        score += kScorePerSurvivor * std::max(people.total - people.destroyed, 0);
    return score;
}

LevelReport LevelController::createLevelReport() {
    LevelReport report;
    report.mainConditionCompleted = analzyeHeight();
    report.additionalCondition = parameters_.additionalCondition;
    report.additionalConditionPassed = analyzeAdditionalCondition(report.additionalCondition);
    if (report.additionalCondition == HumanAlive || report.additionalCondition == HumanKill)
        report.humanType = humanType_;
    report.bonusesReceived = analyzeBonuses(&report.bonuses);
    // Adds the winning score to the running score for good, so a report may be made only once per
    // won level; a second would count it again.
    if (report.mainConditionCompleted) report.scoresInGameWorld = score_ += winningScore();
    return report;
}

LevelReport LevelController::creatBestWinLevelReport() const {
    LevelReport report;
    report.mainConditionCompleted = true;
    report.additionalCondition = parameters_.additionalCondition;
    report.additionalConditionPassed = true;
    if (report.additionalCondition == HumanAlive || report.additionalCondition == HumanKill)
        report.humanType = humanType_;
    // Called only to fill in which goal the level has; its answer is dropped, as the best win has
    // the bonus by definition.
    analyzeBonuses(&report.bonuses);
    report.bonusesReceived = true;
    return report;
}
