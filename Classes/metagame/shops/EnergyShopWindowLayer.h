#pragma once

#include "metagame/shops/RubyShopWindow.h"

/// Sells energy: a unit for waiting, a pack for rubies, or no limit for money.
class EnergyShopWindowLayer : public RubyShopWindow {
public:
    static EnergyShopWindowLayer* createFromCCB();

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void updateTimer();

    void buyLotNumbered(int offer) override;
    void productPurchased(iap::eProductTypes product) override;
    void inAppProductsDownloaded() override { fillWithLocalizedString(); }
    void connectionFailedOkAction() override { fillWithLocalizedString(); }

    engine::Retained<engine::Node> energyValues_;
    engine::Retained<engine::Node> priceValues_;
    engine::Retained<engine::BitmapLabel> lastedTimeLabel_;
    engine::Retained<engine::TtfLabel> unlimitLabel_;
    bool colonShown_ = false;
};
