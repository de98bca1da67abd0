/*
 * Lets a sale for rubies survive a detour through the store: payRubies notes the offer and buys a
 * pack, and okAction later runs that offer again. With 50 rubies and a price of 120, the 800 pack
 * is bought and the retry leaves 730.
 */
#include "metagame/shops/RubyShopWindow.h"

#include <algorithm>

engine::Selector RubyShopWindow::onResolveLayoutControlSelector(std::string_view name) {
    if (name != "buyLot") return {};
    return [this](Node* sender) {
        // A new tap replaces the old wish; otherwise a later okAction would complete the earlier
        // offer.
        forgetOffer();
        buyLotNumbered(sender->getTag());
    };
}

void RubyShopWindow::okAction() {
    // Forgotten before the retry, so that a retry that has to buy rubies again still finishes the sale.
    if (const std::optional<int> offer = std::exchange(waitingOffer_, std::nullopt))
        buyLotNumbered(*offer);
    else
        StoreWindow::okAction();
}

bool RubyShopWindow::payRubies(int offer, int price) {
    const int shortfall = price - player()->getDiamonds();
    if (shortfall <= 0) {
        player()->decreaseDiamondsForValue(price);
        updateWindow();
        return true;
    }
    // Finds the smallest sufficient pack only while kRubyPacks stays in ascending order.
    const RubyPack* pack =
        std::ranges::find_if(kRubyPacks, [=](const RubyPack& each) { return each.rubies >= shortfall; });
    if (pack == std::end(kRubyPacks)) return false;
    waitingOffer_ = offer;
    store()->buyProduct(pack->product);
    return false;
}

bool RubyShopWindow::creditRubyPack(iap::eProductTypes product) {
    const RubyPack* pack = std::ranges::find(kRubyPacks, product, &RubyPack::product);
    if (pack == std::end(kRubyPacks)) return false;
    player()->increaseDiamondsForValue(pack->rubies);
    progress()->saveProgress();
    return true;
}
