#pragma once

#include "metagame/shops/StoreWindow.h"

/// Sells the large package of bonuses: from the map, or, in other words, as help with a level that keeps being lost.
class BundleSalesPackWindowLayer : public StoreWindow {
public:
    static BundleSalesPackWindowLayer* createFromCCB(bool levelGuideMode);
    void buyAction(engine::Node* sender);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override {
        return member.bind("priceLabel", priceLabel_) || StoreWindow::onAssignLayoutMember(member);
    }
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void showTexts(bool levelGuideMode);

    void inAppProductsDownloaded() override;
    void productPurchased(iap::eProductTypes product) override;

    engine::Retained<engine::TtfLabel> priceLabel_;
};
