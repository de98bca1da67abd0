#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Promises the award for the tutorial levels, or hands it over.
class TutorialAwardWindowLayer : public WindowLayer {
public:
    static constexpr int kBonusesOfEachKind = 3;

    static TutorialAwardWindowLayer* createFromCCBWithAwardGivenFlag(bool awardGiven);

    void okAction() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void fillWithLocalizedString() override;

    engine::Retained<engine::BitmapLabel> countLabel_;
    bool awardGiven_ = false;
};
