/*
 * Numbers its offers in one run, with bonuses for rubies first and ruby packs after them, and that
 * number ties together button tags, label tags and title strings. A tap reaches buyLotNumbered
 * through RubyShopWindow: a bonus is paid for and granted at once, while a pack goes to the store
 * and is credited in productPurchased. Both ways end in okAction, which first finishes a sale that
 * was waiting for rubies.
 */
#include "metagame/shops/ItemMallWindowLayer.h"

#include "core/Text.h"
#include "shell/LocalizedString.h"
#include "shell/services/StatisticsManager.h"
#include "toolkit/windows/AlertWindowLayer.h"

namespace {

struct Lot {
    eBonusTypes bonus;
    int count;
    int price;
};

/// The ruby packs are the offers after these.
constexpr Lot itemMallLots[] = {
    {eBonusTypes::SuperBomb, 1, 100},
    {eBonusTypes::Shield, 1, 120},
    {eBonusTypes::BombUpgrade, 1, 120},
    {eBonusTypes::Earthquake, 1, 100},
};
// With four lots in the table, offers 0 to 3 are bonuses, 4 is the 800 pack and 5 the 2500 pack.
constexpr int kFirstPack = std::size(itemMallLots);
constexpr int kOffers = kFirstPack + std::size(kRubyPacks);

std::string nameOf(int offer) {
    return LocalizedString(engine::format("IM_TITLE_LOT%d", offer));
}

}  // namespace

ItemMallWindowLayer* ItemMallWindowLayer::createFromCCB(bool withRedirect) {
    auto* mall = readWindow<ItemMallWindowLayer>(
        "ItemMallWindowLayer", withRedirect ? "window_item_mall.ccbi" : "window_item_mall_without_redirect.ccbi");
    // Comes after the layout is read, because the store may answer at once and initPricesFromStore
    // writes into the bound labels.
    if (mall) mall->listenToStore();
    return mall;
}

engine::Selector ItemMallWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    if (name == "redirect") return selectorOf(this, &ItemMallWindowLayer::redirectAction);
    return RubyShopWindow::onResolveLayoutControlSelector(name);
}

void ItemMallWindowLayer::redirectAction(Node*) {
    closeWindow();
    parts_.openOther(this);
}

void ItemMallWindowLayer::fillWithLocalizedString() {
    setTitle("ITEM_MALL_WINDOW_TITLE");
    setLocalizedText(parts_.redirectTitle, "QUICK_PAYMENT_MALL_WINDOW_TITLE");
    for (int offer = 0; offer < kFirstPack; ++offer) {
        setText(labelOf(parts_.names, offer), nameOf(offer));
        setMultiplier(labelOf(parts_.counts, offer), itemMallLots[offer].count);
        setNumber(labelOf(parts_.prices, offer), itemMallLots[offer].price);
    }
    for (int offer = kFirstPack; offer < kOffers; ++offer)
        setText(labelOf(parts_.names, offer),
                engine::format("%d %s", kRubyPacks[offer - kFirstPack].rubies, nameOf(offer).c_str()));
}

void ItemMallWindowLayer::initPricesFromStore(bool fromStore) {
    for (int offer = kFirstPack; offer < kOffers; ++offer)
        setText(labelOf(parts_.prices, offer), fromStore
                                                   ? store()->getPriceOfProduct(kRubyPacks[offer - kFirstPack].product)
                                                   : LocalizedString("IN_APP_ACTION_CONNECTION_FAILURE"));
}

void ItemMallWindowLayer::buyLotNumbered(int offer) {
    if (offer < 0 || offer >= kOffers) return;
    if (offer >= kFirstPack) return store()->buyProduct(kRubyPacks[offer - kFirstPack].product);

    const Lot& lot = itemMallLots[offer];
    // False means that nothing was paid, so nothing may be granted; a sale waiting for rubies
    // comes back here through okAction.
    if (!payRubies(offer, lot.price)) return;
    player()->increaseBonusTypeCountForValue(lot.bonus, lot.count);
    // The callback retains the window, so that it still exists when the alert is confirmed.
    AlertWindowLayer::showProductPurchasedAlert(nameOf(offer), [self = engine::Retained(this)] { self->okAction(); });
    StatisticsManager::buyBonus(lot.bonus, lot.count, StatisticsManager::eBuyItemReason::None);
}

void ItemMallWindowLayer::productPurchased(iap::eProductTypes product) {
    if (!creditRubyPack(product)) return;
    StatisticsManager::postPurchase(iap::messageKeyOf(product), "from_Item_Mall");
    okAction();
}
