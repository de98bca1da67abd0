#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Congratulates the player, and leads to the game's store page.
class CongratulationsWindowLayer : public WindowLayer {
public:
    static CongratulationsWindowLayer* createFromCCB();

    void okAction() override;

private:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_man", "idle"); }
    void fillWithLocalizedString() override;
};
