/*
 * Shows one of two texts about energy and decides what OK does. With free energy OK goes straight
 * to the base action; otherwise it starts listening to the store, and the base action waits for
 * productPurchased.
 */
#include "metagame/offers/EnergyInfoWindowLayer.h"

EnergyInfoWindowLayer* EnergyInfoWindowLayer::createFromCCBWithType(InfoType type) {
    auto* window = readWindow<EnergyInfoWindowLayer>("EnergyInfoWindowLayer", "window_energy_info.ccbi");
    if (window) window->initWithInfoType(type);
    return window;
}

void EnergyInfoWindowLayer::initWithInfoType(InfoType type) {
    type_ = type;
    const bool free = type == InfoType::Free;
    setTitle(free ? "ENERGY_INFOW_WINDOW_FREE_TITLE" : "ENERGY_INFOW_WINDOW_NOT_FREE_TITLE");
    setLocalizedText(textBoxLabel_, free ? "ENERGY_INFOW_WINDOW_FREE_TEXT" : "ENERGY_INFOW_WINDOW_NOT_FREE_TEXT");
    setLocalizedText(okTitle_, "CONTINUE_TITLE");
}

void EnergyInfoWindowLayer::okAction() {
    if (type_ == InfoType::Free)
        baseOkAction();
    else
        listenToStore();
}

void EnergyInfoWindowLayer::productPurchased(iap::eProductTypes product) {
    // Purchases of other products are ignored and leave the window as it is.
    if (product != iap::eProductTypes::UnlimitedEnergy) return;
    grantUnlimitedEnergy();
    baseOkAction();
}
