#pragma once

#include "metagame/shops/BonusLots.h"
#include "metagame/shops/StoreWindow.h"

/// Sells a few of one bonus.
class BuyBonusWindowLayer : public StoreWindow {
public:
    /// Null for a bonus that is not on sale.
    static BuyBonusWindowLayer* createFromCCBWithBonusType(eBonusTypes bonus);
    void buyAction(engine::Node* sender);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void initWithBonusType(eBonusTypes bonus);
    void showBonus(eBonusTypes bonus);
    void showOnButton(std::string_view text);

    void inAppProductsDownloaded() override { showOnButton(store()->getPriceOfProduct(lot_.product)); }
    void connectionFailedOkAction() override;
    void productPurchased(iap::eProductTypes product) override;

    BonusLot lot_{};
    float titleScale_ = 1;
    engine::Retained<engine::BitmapLabel> bonusCountLabel_;
    engine::Retained<engine::Node> bonusNode_;
    engine::Retained<engine::Node> buyButton_;
};
