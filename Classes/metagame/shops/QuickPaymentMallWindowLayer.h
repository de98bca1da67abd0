#pragma once

#include "metagame/shops/MallParts.h"
#include "metagame/shops/StoreWindow.h"

/// Sells sets of bonuses for money.
class QuickPaymentMallWindowLayer : public StoreWindow {
public:
    static QuickPaymentMallWindowLayer* createFromCCB();
    void setRedirectSelector(WindowSelector selector) { parts_.redirect = std::move(selector); }
    /// Closes this mall, and only then opens the other.
    void redirectOkAction(engine::Node* sender);

    void productPurchased(iap::eProductTypes product) override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override {
        return parts_.bind(member) || StoreWindow::onAssignLayoutMember(member);
    }
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void initSpineAnimation() override { initSpineAnimationWithName("menu_woman", "idle"); }
    void fillWithLocalizedString() override;
    void buyLotAction(engine::Node* sender);
    /// The prices from the store, or that it can't be reached.
    void initPricesFromStore(bool fromStore);

    void inAppProductsDownloaded() override { initPricesFromStore(true); }
    void connectionFailedOkAction() override { initPricesFromStore(true); }

    MallParts parts_;
};
