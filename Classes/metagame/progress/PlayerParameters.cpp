#include "metagame/progress/PlayerParameters.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/services/SystemWrapper.h"
#include "shell/storage/SavedFields.h"

namespace {

constexpr std::int64_t kFreeSpinSeconds = 72 * 60 * 60;

constexpr std::pair<eBonusTypes, const char*> kBonusKeys[] = {
    {eBonusTypes::SuperBomb, "superBombs"},
    {eBonusTypes::Shield, "shields"},
    {eBonusTypes::Earthquake, "earthquakes"},
    {eBonusTypes::BombUpgrade, "bombsUpgrade"},
};

std::int64_t now() {
    return static_cast<std::int64_t>(SystemWrapper::absoluteTime());
}

int toWholeSeconds(double seconds) {
    return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

void readCounter(SavedReader& saved, std::string_view key, GuardedCounter& counter, int lowest = 0) {
    int value = counter.get();
    saved.number(key, value, lowest);
    counter.set(value);
}

}  // namespace

PlayerParameters PlayerParameters::createWithDictionary(const engine::Dictionary* saved,
                                                        std::vector<std::string>* leftOut) {
    PlayerParameters player;
    std::vector<std::string> unused;
    if (saved) player.parseParamsFromDictionary(*saved, leftOut ? *leftOut : unused);
    return player;
}

void PlayerParameters::parseParamsFromDictionary(const engine::Dictionary& dictionary,
                                                 std::vector<std::string>& leftOut) {
    SavedReader saved(dictionary, "PlayerParameters/", leftOut);
    // A negative count, stamp, ceiling or step can only come from an edited file; a ceiling or step of 0 would
    // divide by zero.
    readCounter(saved, "energy", energy_);
    readCounter(saved, "diamonds", diamonds_);
    readCounter(saved, "lotterySpinCount", spins_);
    for (const auto& [bonus, key] : kBonusKeys) readCounter(saved, key, bonuses_[indexOf(bonus)], kNeverOwned);
    saved.number("maxEnergy", energyCeiling_, 1);
    saved.number("energyRecoverTime", recoveryMinutes_, 1);
    saved.number("energyRecoverTimeStamp", energyRecoverTimeStamp_);
    saved.number("freeSpinRecoverTimeStamp", freeSpinTimeStamp_);
    saved.number("tutorialFlags", tutorialFlags_);
    saved.number("hintsFlags", hintFlags_);
    saved.number("tutorialSpecialLevelFlags", tutorialLevelFlags_);
    tutorialAwardGiven_ = saved.flag("tutorialSpecialLevelAwardFlag");
    soundEnabled_ = saved.flag("soundEnabled");
    socialDiamondsReceived_ = saved.flag("socialDimondsWereReceived");
    socialEnergyReceived_ = saved.flag("socialEnergyWasReceived");
    competitionHidden_ = saved.flag("facebookHidden");
}

engine::Dictionary PlayerParameters::createDictionaryWithParams() const {
    using std::to_string;
    engine::Dictionary saved{
        {"energy", to_string(getEnergy())},
        {"diamonds", to_string(getDiamonds())},
        {"maxEnergy", to_string(energyCeiling_)},
        {"energyRecoverTime", to_string(recoveryMinutes_)},
        {"tutorialFlags", to_string(tutorialFlags_)},
        {"hintsFlags", to_string(hintFlags_)},
        {"tutorialSpecialLevelFlags", to_string(tutorialLevelFlags_)},
        {"energyRecoverTimeStamp", to_string(energyRecoverTimeStamp_)},
        {"freeSpinRecoverTimeStamp", to_string(freeSpinTimeStamp_)},
        {"lotterySpinCount", to_string(getLotterySpinsCount())},
    };
    for (const auto& [bonus, key] : kBonusKeys) saved.set(key, to_string(getBonusTypeCount(bonus)));
    writeSavedFlag(saved, "socialDimondsWereReceived", socialDiamondsReceived_);
    writeSavedFlag(saved, "socialEnergyWasReceived", socialEnergyReceived_);
    writeSavedFlag(saved, "tutorialSpecialLevelAwardFlag", tutorialAwardGiven_);
    writeSavedFlag(saved, "soundEnabled", soundEnabled_);
    writeSavedFlag(saved, "facebookHidden", competitionHidden_);
    return saved;
}

void PlayerParameters::decreaseEnergyForValue(int amount) {
    const bool wasFull = getEnergy() >= energyCeiling_;
    energy_.add(-amount);
    // Any other spend leaves the stamp, so a unit that is under way keeps its progress.
    if (wasFull && getEnergy() < energyCeiling_) energyRecoverTimeStamp_ = now();
}

bool PlayerParameters::updateEnergyRecovering(unsigned* secondsToNextUnit) {
    if (getEnergy() >= energyCeiling_) return false;
    if (energyRecoverTimeStamp_ == 0) {
        energyRecoverTimeStamp_ = now();
        return false;
    }

    const auto elapsed = static_cast<double>(now() - energyRecoverTimeStamp_);
    const double units = std::floor(elapsed / secondsPerEnergyUnit());
    const bool recovered = units >= 1;
    if (recovered) {
        setEnergy(static_cast<int>(std::min<double>(getEnergy() + units, energyCeiling_)));
        energyRecoverTimeStamp_ = now();
    }
    if (secondsToNextUnit) *secondsToNextUnit = recovered ? 0 : toWholeSeconds(secondsPerEnergyUnit() - elapsed);
    return recovered;
}

int PlayerParameters::timeForFullEnergyRecover() const {
    if (getEnergy() >= energyCeiling_) return 0;
    const auto elapsed = static_cast<double>(now() - energyRecoverTimeStamp_);
    return toWholeSeconds(secondsPerEnergyUnit() * (energyCeiling_ - getEnergy()) - elapsed);
}

void PlayerParameters::increaseBonusTypeCountForValue(eBonusTypes bonus, int amount) {
    GuardedCounter& count = bonuses_[indexOf(bonus)];
    if (count.get() == kNeverOwned) count.set(0);
    count.add(amount);
}

void PlayerParameters::increaseAllBonusesForValue(int amount) {
    for (const auto& [bonus, key] : kBonusKeys) increaseBonusTypeCountForValue(bonus, amount);
}

bool PlayerParameters::isFreeLotterySpinAvaible() const {
    return freeSpinTimeStamp_ == 0 || now() - freeSpinTimeStamp_ >= kFreeSpinSeconds;
}

void PlayerParameters::fixFreeSpinRecoverTimeStamp() {
    freeSpinTimeStamp_ = now();
}

void PlayerParameters::setTutorialFlagsValue(unsigned flags) {
    tutorialFlags_ = static_cast<int>(flags);
}

void PlayerParameters::setTutorialSpecialLevelsFlagsValue(unsigned flags) {
    tutorialLevelFlags_ = static_cast<int>(flags);
}
