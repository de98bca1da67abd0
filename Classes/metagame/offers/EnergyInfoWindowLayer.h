#pragma once

#include "metagame/shops/StoreWindow.h"

/// Explains energy. Where that is not free, going on buys an unlimited supply.
class EnergyInfoWindowLayer : public StoreWindow {
public:
    enum class InfoType { Free = 0, NotFree = 1 };

    static EnergyInfoWindowLayer* createFromCCBWithType(InfoType type);

    void okAction() override;
    bool keyBackClicked() override { return true; }

    // Kept for the opener's selector.
    int chapterNumber = 0;
    int levelNumber = 0;
    int energyNeeded = 0;

private:
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override {
        return onResolveLayoutMenuSelector(name);
    }
    void initWithInfoType(InfoType type);

    void inAppProductsDownloaded() override { store()->buyProduct(iap::eProductTypes::UnlimitedEnergy); }
    void productPurchased(iap::eProductTypes product) override;
    void productPurchasedCanceledOkAction() override { closeWindow(); }

    InfoType type_ = InfoType::Free;
};
