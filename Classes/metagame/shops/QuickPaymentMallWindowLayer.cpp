/*
 * Sells each lot directly through the store, with no rubies in between. A lot's index in the table
 * is also the tag of its button and labels and the number in its title string, so these must
 * change together. A tap only starts the purchase; the bonuses are granted and saved in
 * productPurchased, which then ends the window through okAction.
 */
#include "metagame/shops/QuickPaymentMallWindowLayer.h"

#include <optional>

#include "core/Text.h"
#include "metagame/shops/BonusLots.h"
#include "shell/LocalizedString.h"
#include "shell/services/StatisticsManager.h"

namespace {

struct Lot {
    iap::eProductTypes product;
    int count;
    /// None for a package of all four.
    std::optional<eBonusTypes> bonus = {};
};

// Takes product and count from the shared bonus table, so that a single bonus is described in one
// place only.
constexpr Lot lotOf(eBonusTypes bonus) {
    return {bonusLotOfBonusType(bonus).product, bonusLotOfBonusType(bonus).count, bonus};
}

constexpr Lot quickPaymentMallLots[] = {
    {iap::eProductTypes::TntPackage, kTntPackageCount},
    {iap::eProductTypes::TntMiniPackage, kTntMiniPackageCount},
    lotOf(eBonusTypes::SuperBomb),
    lotOf(eBonusTypes::Shield),
    lotOf(eBonusTypes::BombUpgrade),
    lotOf(eBonusTypes::Earthquake),
};
constexpr int kOffers = std::size(quickPaymentMallLots);

// An empty bonus selects the package branch, where count is added to every bonus type instead of
// one.
void grant(const Lot& lot, PlayerParameters* player) {
    constexpr auto kReason = StatisticsManager::eBuyItemReason::PremiumWindow;
    if (lot.bonus) {
        player->increaseBonusTypeCountForValue(*lot.bonus, lot.count);
        StatisticsManager::buyBonus(*lot.bonus, lot.count, kReason);
    } else {
        player->increaseAllBonusesForValue(lot.count);
        StatisticsManager::buyTNTPackage(lot.count, kReason);
    }
}

}  // namespace

QuickPaymentMallWindowLayer* QuickPaymentMallWindowLayer::createFromCCB() {
    auto* mall =
        readWindow<QuickPaymentMallWindowLayer>("QuickPaymentMallWindowLayer", "window_quick_payment_mall.ccbi");
    // The labels must be bound before this call, since the store may report its products at once
    // and the prices are written straight away.
    if (mall) mall->listenToStore();
    return mall;
}

engine::Selector QuickPaymentMallWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    if (name == "buyLot") return selectorOf(this, &QuickPaymentMallWindowLayer::buyLotAction);
    if (name == "redirect") return selectorOf(this, &QuickPaymentMallWindowLayer::redirectOkAction);
    return {};
}

void QuickPaymentMallWindowLayer::redirectOkAction(Node*) {
    closeWindow();
    parts_.openOther(this);
}

void QuickPaymentMallWindowLayer::fillWithLocalizedString() {
    setTitle("QUICK_PAYMENT_MALL_WINDOW_TITLE");
    setLocalizedText(parts_.redirectTitle, "ITEM_MALL_WINDOW_TITLE");
    for (int offer = 0; offer < kOffers; ++offer) {
        setLocalizedText(labelOf(parts_.names, offer), engine::format("QPM_TITLE_LOT%d", offer));
        setMultiplier(labelOf(parts_.counts, offer), quickPaymentMallLots[offer].count);
    }
}

void QuickPaymentMallWindowLayer::initPricesFromStore(bool fromStore) {
    for (int offer = 0; offer < kOffers; ++offer)
        setText(labelOf(parts_.prices, offer), fromStore
                                                   ? store()->getPriceOfProduct(quickPaymentMallLots[offer].product)
                                                   : LocalizedString("IN_APP_ACTION_CONNECTION_FAILURE"));
}

void QuickPaymentMallWindowLayer::buyLotAction(Node* sender) {
    // The tag comes from the layout, so it is checked before it indexes the table.
    if (const int offer = sender->getTag(); offer >= 0 && offer < kOffers)
        store()->buyProduct(quickPaymentMallLots[offer].product);
}

void QuickPaymentMallWindowLayer::productPurchased(iap::eProductTypes product) {
    // The lot is found by its product, not by the last tapped button, so no pending offer has to
    // be remembered.
    for (const Lot& lot : quickPaymentMallLots)
        if (lot.product == product) grant(lot, player());
    progress()->saveProgress();
    StatisticsManager::postPurchase(iap::messageKeyOf(product), "from_QuickPaymentMall");
    okAction();
}
