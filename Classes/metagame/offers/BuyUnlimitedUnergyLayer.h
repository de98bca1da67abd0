#pragma once

#include "metagame/shops/StoreWindow.h"

/// Sells unlimited energy.
class BuyUnlimitedUnergyLayer : public StoreWindow {
public:
    /// The numbers are kept for the opener's selector.
    static BuyUnlimitedUnergyLayer* createFromCCBWithParams(int chapter, int level);

    /// Buys; the opener hears OK once that has succeeded.
    void okAction() override { store()->buyProduct(iap::eProductTypes::UnlimitedEnergy); }

    int chapterNumber = 0;
    int levelNumber = 0;

private:
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void productPurchased(iap::eProductTypes product) override;
};
