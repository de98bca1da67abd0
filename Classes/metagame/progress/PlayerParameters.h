#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "metagame/progress/GuardedCounter.h"
#include "shell/GameTypes.h"

/// The player's counters and settings. Nothing here checks a balance: whoever spends does.
class PlayerParameters {
public:
    /// The count of a bonus that the player has never had.
    static constexpr int kNeverOwned = -1;

    /// Without a dictionary everything has its default. The names of the saved values that no game writes, which are
    /// left out, are added to `leftOut`.
    static PlayerParameters createWithDictionary(const engine::Dictionary* saved,
                                                 std::vector<std::string>* leftOut = nullptr);
    /// The save form: every value a text, and a flag present only while set.
    engine::Dictionary createDictionaryWithParams() const;
    engine::Dictionary descriptionDictionary() const { return createDictionaryWithParams(); }

    int getEnergy() const { return energy_.get(); }
    void setEnergy(int energy) { energy_.set(energy); }
    /// May pass the ceiling.
    void increaseEnergyForValue(int amount) { energy_.add(amount); }
    void decreaseEnergyForValue(int amount);
    int getMaxAutoRecoverEnergyValue() const { return energyCeiling_; }
    /// Minutes to one unit.
    float getEnergyRecoveryTimeStep() const { return static_cast<float>(recoveryMinutes_); }
    /// Adds the energy that time has brought back, and answers whether there was any. The seconds are written only
    /// while a unit is under way or has just arrived.
    bool updateEnergyRecovering(unsigned* secondsToNextUnit = nullptr);
    /// Seconds; 0 when it is full.
    int timeForFullEnergyRecover() const;

    int getDiamonds() const { return diamonds_.get(); }
    void setDiamonds(int diamonds) { diamonds_.set(diamonds); }
    void increaseDiamondsForValue(int amount) { diamonds_.add(amount); }
    void decreaseDiamondsForValue(int amount) { diamonds_.add(-amount); }

    int getBonusTypeCount(eBonusTypes bonus) const { return bonuses_[indexOf(bonus)].get(); }
    void setBonusTypeCount(eBonusTypes bonus, int count) { bonuses_[indexOf(bonus)].set(count); }
    void increaseBonusTypeCountForValue(eBonusTypes bonus, int amount);
    void decreaseBonusTypeCountForValue(eBonusTypes bonus, int amount) {
        increaseBonusTypeCountForValue(bonus, -amount);
    }
    /// So many of each of the four.
    void increaseAllBonusesForValue(int amount);

    int getLotterySpinsCount() const { return spins_.get(); }
    void setLotterySpinsCount(int spins) { spins_.set(spins); }
    void increaseLotterySpinForValue(int amount) { spins_.add(amount); }
    void decreaseLotterySpinForValue(int amount) { spins_.add(-amount); }
    bool isFreeLotterySpinAvaible() const;
    void fixFreeSpinRecoverTimeStamp();
    /// Makes the next spin free.
    void resetSpinRecoverTimeStamp() { freeSpinTimeStamp_ = 0; }
    std::int64_t getLastRecoverFreeSpinTimeStamp() const { return freeSpinTimeStamp_; }
    void setLastRecoverFreeSpinTimeStamp(std::int64_t seconds) { freeSpinTimeStamp_ = seconds; }

    /// The overlay of this tutorial has been seen.
    bool getTutorialCompletedFlag(eTutorialsKeys key) const { return tutorialFlags_ & toInt(key); }
    void setTutorialCompletedFlag(eTutorialsKeys key) { tutorialFlags_ |= toInt(key); }
    int getTutorialFlags() const { return tutorialFlags_; }
    /// Replaces the whole mask.
    void setTutorialFlagsValue(unsigned flags);
    /// The level of this tutorial has been won.
    bool getTutorialSpecialLevelsCompletedFlag(eTutorialsKeys key) const { return tutorialLevelFlags_ & toInt(key); }
    void setTutorialSpecialLevelsCompletedFlag(eTutorialsKeys key) { tutorialLevelFlags_ |= toInt(key); }
    int getTutorialSpecialLevelFlags() const { return tutorialLevelFlags_; }
    void setTutorialSpecialLevelsFlagsValue(unsigned flags);
    bool getTotorialSpecialLevelsCompletedAwardFlag() const { return tutorialAwardGiven_; }
    void setTutorialSpecialLevelsCompletedAwardFlag(bool given) { tutorialAwardGiven_ = given; }
    bool getHintShowedFlag(eHints_types hint) const { return hintFlags_ & toInt(hint); }
    void setHintShowedFlag(eHints_types hint) { hintFlags_ |= toInt(hint); }

    bool getSoundEnabled() const { return soundEnabled_; }
    void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
    bool getFacebookCompetitionHidden() const { return competitionHidden_; }

private:
    static std::size_t indexOf(eBonusTypes bonus) { return toInt(bonus) - 1; }

    void parseParamsFromDictionary(const engine::Dictionary& dictionary, std::vector<std::string>& leftOut);
    double secondsPerEnergyUnit() const { return getEnergyRecoveryTimeStep() * 60.0; }

    GuardedCounter diamonds_;
    GuardedCounter energy_{20};
    GuardedCounter spins_;
    std::array<GuardedCounter, 4> bonuses_{kNeverOwned, kNeverOwned, kNeverOwned, kNeverOwned};
    int energyCeiling_ = 20;
    int recoveryMinutes_ = 5;
    // Whole seconds in 64 bits, so that the clocks run on past 2038.
    std::int64_t energyRecoverTimeStamp_ = 0;  // 0: the clock has not started
    std::int64_t freeSpinTimeStamp_ = 0;       // 0: never spun
    int tutorialFlags_ = 0;
    int tutorialLevelFlags_ = 0;
    int hintFlags_ = 0;
    bool tutorialAwardGiven_ = false;
    bool soundEnabled_ = true;

    // Nothing sets these; they are written back as they were read.
    bool socialDiamondsReceived_ = false;
    bool socialEnergyReceived_ = false;
    bool competitionHidden_ = false;
};
