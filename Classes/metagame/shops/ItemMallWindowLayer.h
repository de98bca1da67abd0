#pragma once

#include "metagame/shops/MallParts.h"
#include "metagame/shops/RubyShopWindow.h"

/// Sells single bonuses for rubies, and rubies for money.
class ItemMallWindowLayer : public RubyShopWindow {
public:
    static ItemMallWindowLayer* createFromCCB(bool withRedirect);
    void setRedirectSelector(WindowSelector selector) { parts_.redirect = std::move(selector); }
    /// Closes this mall, and only then opens the other.
    void redirectAction(engine::Node* sender);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override {
        return parts_.bind(member) || RubyShopWindow::onAssignLayoutMember(member);
    }
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void fillWithLocalizedString() override;
    /// The packs' prices from the store, or that it can't be reached.
    void initPricesFromStore(bool fromStore);

    void buyLotNumbered(int offer) override;
    void productPurchased(iap::eProductTypes product) override;
    void inAppProductsDownloaded() override { initPricesFromStore(true); }
    void connectionFailedOkAction() override { initPricesFromStore(true); }
    void productPurchasedCanceledOkAction() override { forgetOffer(); }

    MallParts parts_;
};
