#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Offers a level for its price in energy. Short of energy, its OK leads to the shop and is tried again afterwards.
class ContractWindowLayer : public WindowLayer {
public:
    /// What the window asks of its opener.
    using Selector = std::function<void(ContractWindowLayer* sender)>;

    static ContractWindowLayer* createFromCCB(int chapter, int level);

    int getChapterNumber() const { return chapter_; }
    int getLevelNumber() const { return level_; }
    int getNeededEnergy() const { return neededEnergy_; }
    void setNeededEnergy(int energy);
    /// For OK when the energy is short.
    void setNeedMoreEnergySelector(Selector selector) { needMoreEnergySelector_ = std::move(selector); }

    void applyTextForRestartFromGame();
    /// Prices the level and shows the window on that screen, with the screen's own steps for OK and for a shortage
    /// of energy.
    void offerOn(WindowsManagerLayer* screen, bool animated, Selector okSelector, Selector needMoreEnergySelector);
    /// Takes the energy that the window asks and plays the level.
    void startContractedLevel() const;

    void okAction() override { executeOkAction(true); }
    void updateWindow() override;

protected:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_man", "idle"); }
    const char* loadedLogName() const override { return "ContractWindow"; }
    /// The keys are `prefix` with "_TITLE" and "_TEXT".
    void setTexts(const std::string& prefix);

    int chapter_ = 0;
    int level_ = 1;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void executeOkAction(bool mayAskForMore);

    engine::Retained<engine::BitmapLabel> energyLabel_;
    Selector needMoreEnergySelector_;
    int neededEnergy_ = 0;
};

/// The offer of a level that has all its stars, and so costs nothing.
class ContractRestartWindowLayer : public ContractWindowLayer {
public:
    static ContractRestartWindowLayer* createFromCCB(int chapter, int level);

    void updateWindow() override {}

private:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_b_woman", "idle"); }
    const char* loadedLogName() const override { return "ContractRestartWindowLayer"; }
};
