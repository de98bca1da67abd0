/*
 * Declares a window whose opener creates it and then passes the needed rating in.
 */
#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Tells the player what rating a contract needs.
class ContractNotAviableWindowLayer : public WindowLayer {
public:
    static ContractNotAviableWindowLayer* createFromCCB();

    // Writes straight into the label and keeps no copy, so the label must be bound from the layout
    // first.
    void setNeededRate(int rate) { setNumber(neededRateLabel_, rate); }

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void initSpineAnimation() override { initSpineAnimationWithName("main_character", "idle"); }
    void fillWithLocalizedString() override;

    engine::Retained<engine::BitmapLabel> neededRateLabel_;
};
