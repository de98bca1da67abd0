/*
 * Builds the windows that offer one level for energy and decides what their OK does. An opener
 * creates a window for a chapter and level, and offerOn then prices it, stores both callbacks and
 * shows it. OK goes on to the base class when the player's energy covers the price. Otherwise it
 * leaves a mark and calls the shortage callback, and the next updateWindow tries OK once more.
 */
#include "metagame/map/ContractWindowLayer.h"

#include "gameplay/GameDirector.h"
#include "metagame/progress/GameProgress.h"
#include "toolkit/windows/WindowsManagerLayer.h"

namespace {

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

}  // namespace

ContractWindowLayer* ContractWindowLayer::createFromCCB(int chapter, int level) {
    auto* window = readWindow<ContractWindowLayer>("ContractWindowLayer", "window_contract.ccbi");
    if (!window) return nullptr;
    window->chapter_ = chapter;
    window->level_ = level;
    const int stars = progress()->getStarsCountOfLevel(chapter, level);
    // Only 1 or 2 stars pick the restart texts; any other count, such as 0, gets the plain offer.
    window->setTexts(stars == 1 || stars == 2 ? "RESTART_CONTRACT_WINDOW" : "CONTRACT_WINDOW");
    return window;
}

ContractRestartWindowLayer* ContractRestartWindowLayer::createFromCCB(int chapter, int level) {
    auto* window = readWindow<ContractRestartWindowLayer>("ContractRestartWindowLayer", "window_restart_contract.ccbi");
    if (!window) return nullptr;
    window->chapter_ = chapter;
    window->level_ = level;
    window->setTexts(progress()->getStarsCountOfLevel(chapter, level) == 0 ? "RESTART_CONTRACT_ZERO_STARS_WINDOW"
                                                                           : "RESTART_CONTRACT_WINDOW");
    return window;
}

bool ContractWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bindOptional("energyLabel", energyLabel_) || WindowLayer::onAssignLayoutMember(member);
}

void ContractWindowLayer::setTexts(const std::string& prefix) {
    setTitle(prefix + "_TITLE");
    setLocalizedText(textBoxLabel_, prefix + "_TEXT");
}

void ContractWindowLayer::applyTextForRestartFromGame() {
    setTexts("RESTART_FROMLEVEL_WINDOW");
}

void ContractWindowLayer::setNeededEnergy(int energy) {
    neededEnergy_ = energy;
    // The layout may lack this label, so the price lives in the field and the label only mirrors
    // it.
    if (energyLabel_) setNumber(energyLabel_, energy);
}

void ContractWindowLayer::offerOn(WindowsManagerLayer* screen, bool animated, Selector okSelector,
                                  Selector needMoreEnergySelector) {
    // Must come before OK can be pressed: neededEnergy_ starts at 0, and any amount of energy
    // would cover that.
    setNeededEnergy(progress()->getNeededEnergyForLevelStart(chapter_, level_));
    setNeedMoreEnergySelector(std::move(needMoreEnergySelector));
    screen->showWindow(this, animated, [this, ok = std::move(okSelector)](WindowLayer*) { ok(this); });
}

void ContractWindowLayer::startContractedLevel() const {
    GameDirector::sharedDirector()->startLevelNumberedForEnergy(chapter_, level_, neededEnergy_);
}

void ContractWindowLayer::updateWindow() {
    setText(titleValueLabel_,
            progress()->getUnlimitedEnergy() ? "∞" : std::to_string(progress()->getPlayerParameters()->getEnergy()));
    if (!getExecuteOkAfterUpdateFlag()) return;
    // Cleared before the retry, which also passes false, so an update that still finds too little
    // energy doesn't call for more again. With a price of 5 and 3 in hand, OK sets the flag; an
    // update at 8 goes through, while one at 4 just waits for another press.
    setExecuteOkAfterUpdateFlag(false);
    executeOkAction(false);
}

void ContractWindowLayer::executeOkAction(bool mayAskForMore) {
    if (progress()->getUnlimitedEnergy() || progress()->getPlayerParameters()->getEnergy() >= neededEnergy_)
        return WindowLayer::okAction();
    if (!mayAskForMore || !needMoreEnergySelector_) return;
    // Set before the callback, so that an update made from inside it already sees the flag.
    setExecuteOkAfterUpdateFlag(true);
    needMoreEnergySelector_(this);
}
