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

    void inAppProductsDownloaded() override { fillWithLocalizedString(); }
    void connectionFailedOkAction() override { fillWithLocalizedString(); }

    MallParts parts_;
};
