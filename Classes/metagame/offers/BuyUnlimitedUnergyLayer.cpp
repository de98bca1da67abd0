#include "metagame/offers/BuyUnlimitedUnergyLayer.h"

BuyUnlimitedUnergyLayer* BuyUnlimitedUnergyLayer::createFromCCBWithParams(int chapter, int level) {
    auto* window = readWindow<BuyUnlimitedUnergyLayer>("BuyUnlimitedUnergyLayer", "window_buy_unlimit_energy.ccbi");
    if (!window) return nullptr;
    window->chapterNumber = chapter;
    window->levelNumber = level;
    window->listenToStore();
    return window;
}

void BuyUnlimitedUnergyLayer::fillWithLocalizedString() {
    setTitle("BUY_UNLIMITED_ENERGY_WINDOW_TITLE");
    setLocalizedText(textBoxLabel_, "BUY_UNLIMITED_ENERGY_WINDOW_TEXT");
    setLocalizedText(okTitle_, "BUY_UNLIMITED_ENERGY_WINDOW_OK_TITLE");
}

void BuyUnlimitedUnergyLayer::productPurchased(iap::eProductTypes product) {
    if (product != iap::eProductTypes::UnlimitedEnergy) return;
    grantUnlimitedEnergy();
    baseOkAction();
}
