#pragma once

#include <limits>

#include "core/Ref.h"
#include "gameplay/level/LevelParameters.h"
#include "gameplay/level/LevelReport.h"

struct sReward;

/// What the rules tell the level scene, and ask it.
class LevelControllerDelegate {
public:
    virtual void levelFinished(const LevelReport& report) = 0;
    virtual void levelBombsCountChanged() = 0;
    virtual bool thereAreNoBeamsForBombsPlacing() = 0;
    virtual int bombsPlacedOnBeamsCount() = 0;
    virtual void allowToFinishManualy() = 0;

protected:
    ~LevelControllerDelegate() = default;
};

/// The rules of the running level: its stock, its score, and the judging of whether it is over.
class LevelController : public engine::Ref {
public:
    /// The stock of a kind that the level doesn't offer.
    static constexpr int kNotInLevel = -1;

    /// How many things of a kind the level has, and how many of them are gone. The world layer keeps them.
    struct Tally {
        int total = 0;
        int destroyed = 0;

        bool allDestroyed() const { return total > 0 && destroyed == total; }
    };
    Tally bonusBoxes;
    Tally goalObjects;
    Tally people;

    /// `reward` is null in a tutorial level.
    LevelController(const LevelParameters& parameters, const sReward* reward, LevelControllerDelegate* delegate);
    static LevelController* createWithLevelParameters(const LevelParameters& parameters, const sReward* reward,
                                                      LevelControllerDelegate* delegate);

    const LevelParameters& getLevelParameters() const { return parameters_; }
    const sReward* getReward() const { return reward_; }
    HumanTypes getHumanType() const { return humanType_; }
    void setHumanType(HumanTypes type) { humanType_ = type; }

    float getSuccessHeight() const { return parameters_.levelHeight; }
    float getCurrentHeight() const { return currentHeight_; }
    void setCurrentHeight(float height) { currentHeight_ = height; }
    bool analzyeHeight() const { return currentHeight_ <= getSuccessHeight(); }

    /// The player's own; -1 when the player never had one.
    int getSuperBombsCount() const;
    /// Super bombs are the player's own, and a tutorial level lends one.
    int getBombsCountOfType(eBombTypes kind) const;
    /// Both answer the new count.
    int decrementBombsCountOfType(eBombTypes kind) { return changeBombsCount(kind, -1); }
    int incrementBombsCountOfType(eBombTypes kind) { return changeBombsCount(kind, 1); }
    /// The kind that a condition forbids, if any.
    static eBombTypes bombTypeFromAdditionalMiserCondition(eAdditionalConditionTypes condition);

    /// Whether a second-star condition holds now. A miser condition holds while no bomb of its kind was used.
    bool analyzeAdditionalCondition(eAdditionalConditionTypes condition) const;
    bool analyzeCurrentAdditionalCondition() const {
        return analyzeAdditionalCondition(parameters_.additionalCondition);
    }
    /// The level's own condition, written to `condition` when it is not null; false in a level without one.
    bool isAdditionalConditionCompleted(eAdditionalConditionTypes* condition = nullptr) const;
    /// Whether the level's third-star goal is met, writing the goal to `goal`; false, and `goal` untouched, without
    /// one.
    bool analyzeBonuses(eAdditionalBonuses* goal = nullptr) const;
    /// True also in a level without a goal.
    bool analyzeCurrentBonuses() const;
    bool isBonuseReceived() const { return analyzeCurrentBonuses(); }

    int getScoresInGameWorld() const { return score_; }
    /// May be negative, but the score never is.
    void increaseScoreForDestroyedGameObject(int score);

    bool isBonusUsed(eBonusTypes bonus) const { return usedBonuses_ & (1 << toInt(bonus)); }
    void setBonusUsed(eBonusTypes bonus) { usedBonuses_ |= 1 << toInt(bonus); }
    void setContinueWithSuperBomb(bool goOn) { continueWithSuperBomb_ = goOn; }

    bool getAnalyzeFlag() const { return analyzing_; }
    void startAnalyzing() { resetAnalyzing(true); }
    void stopAnalyzing() { resetAnalyzing(false); }
    /// Every tick while judging. `motion` is the sum of the squared speeds.
    void update(float dt, float motion, bool burning);
    void allPlacedBombWereRemoved();
    bool getLevelFinishedFlag() const { return finished_; }
    void setLevelFinishedFlag(bool finished) { finished_ = finished; }

    /// A win also adds its bonuses to the score.
    LevelReport createLevelReport();
    /// A report of every star, with no score.
    LevelReport creatBestWinLevelReport() const;

private:
    int changeBombsCount(eBombTypes kind, int change);
    bool thereAreNoBombsAvoidingBombsWithType(eBombTypes kind) const;
    bool isThereAreNoBombs() const { return thereAreNoBombsAvoidingBombsWithType(eBombTypes::None); }
    int winningScore() const;

    void resetAnalyzing(bool analyzing);
    void analyze();
    void analyzeReachedHeight(bool waitsForSuperBombs);
    void levelFinished();
    void allowToFinishManualy();

    LevelParameters parameters_;
    const sReward* reward_;
    LevelControllerDelegate* delegate_;  // the level scene, which outlives the play
    BombStock stock_{kNotInLevel};
    HumanTypes humanType_ = HumanTypes::ManUsa;
    float currentHeight_ = std::numeric_limits<float>::max();
    float judgingTime_ = 0;
    int score_ = 0;
    int usedBonuses_ = 0;
    bool analyzing_ = false;
    bool manualFinishOffered_ = false;
    bool continueWithSuperBomb_ = false;
    bool finished_ = false;
};
