#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Offers a level for its price in energy. Short of energy, its OK leads to the shop and is tried again afterwards.
class ContractWindowLayer : public WindowLayer {
public:
    static ContractWindowLayer* createFromCCB(int chapter, int level);

    void applyTextForRestartFromGame();
    /// Shows the window on that screen, wired to the level's start and to the energy shop.
    void offerOn(WindowsManagerLayer* screen, bool animated);
    using Selector = std::function<void(ContractWindowLayer* sender)>;
    /// The same, with the screen's own steps for OK and for a shortage of energy.
    void offerOn(WindowsManagerLayer* screen, bool animated, Selector okSelector, Selector needMoreEnergySelector);

    int getChapter() const { return chapter_; }
    int getLevel() const { return level_; }
    int getNeededEnergy() const { return neededEnergy_; }

    void okAction() override { executeOkAction(true); }
    void updateWindow() override;

protected:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_man", "idle"); }
    /// The keys are `prefix` with "_TITLE" and "_TEXT".
    void setTexts(const std::string& prefix);

    int chapter_ = 0;
    int level_ = 1;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void executeOkAction(bool mayAskForMore);

    engine::Retained<engine::BitmapLabel> energyLabel_;
    std::function<void()> needMoreEnergySelector_;
    int neededEnergy_ = 0;
};

/// The offer of a level that has all its stars, and so costs nothing.
class ContractRestartWindowLayer : public ContractWindowLayer {
public:
    static ContractRestartWindowLayer* createFromCCB(int chapter, int level);

    void updateWindow() override {}

private:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_b_woman", "idle"); }
};
