#pragma once

#include "metagame/shops/RubyShopWindow.h"

/// Sells energy: a unit for waiting, a pack for rubies, or no limit for money.
class EnergyShopWindowLayer : public RubyShopWindow {
public:
    static EnergyShopWindowLayer* createFromCCB();

    void updateWindow() override;
    /// The flag is not read: a button and a retry buy alike.
    void buyEnergyLotNumber(int offer, bool flag);
    void errorRecievedOkAction(engine::Node* sender);
    void showErrorAlert();

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void updateTimer();

    void buyLotNumbered(int offer) override { buyEnergyLotNumber(offer, true); }
    void productPurchased(iap::eProductTypes product) override;
    void inAppProductsDownloaded() override { fillWithLocalizedString(); }
    void connectionFailedOkAction() override { fillWithLocalizedString(); }

    engine::Retained<engine::Node> energyValues_;
    engine::Retained<engine::Node> priceValues_;
    engine::Retained<engine::BitmapLabel> lastedTimeLabel_;
    engine::Retained<engine::TtfLabel> unlimitLabel_;
    static inline bool colonShown_ = false;  // one blink for every shop
};
