#include "metagame/shops/BundleSalesPackWindowLayer.h"

#include "core/Text.h"
#include "metagame/shops/BonusLots.h"
#include "shell/LocalizedString.h"
#include "shell/services/StatisticsManager.h"

namespace {

constexpr auto kProduct = iap::eProductTypes::TntPackage;
constexpr int kCountLabelTag = 7;
constexpr std::size_t kLongestText = 199;

}  // namespace

BundleSalesPackWindowLayer* BundleSalesPackWindowLayer::createFromCCB(bool levelGuideMode) {
    auto* window =
        readWindow<BundleSalesPackWindowLayer>("BundleSalesPackWindowLayer", "window_bundle_sales_pack.ccbi");
    if (!window) return nullptr;
    window->showTexts(levelGuideMode);
    window->listenToStore();
    return window;
}

engine::Selector BundleSalesPackWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "buy" ? selectorOf(this, &BundleSalesPackWindowLayer::buyAction) : nullptr;
}

void BundleSalesPackWindowLayer::buyAction(Node*) {
    store()->buyProduct(kProduct);
}

void BundleSalesPackWindowLayer::showTexts(bool levelGuideMode) {
    setTitle(levelGuideMode ? "BUNDLE_SALES_PACK_WINDOW_LEVEL_GUIDE_TITLE" : "BUNDLE_SALES_PACK_WINDOW_TITLE");
    const std::string pattern =
        LocalizedString(levelGuideMode ? "BUNDLE_SALES_PACK_WINDOW_LEVEL_GUIDE_TEXT" : "BUNDLE_SALES_PACK_WINDOW_TEXT");
    // It quotes what the bundle really gives.
    const std::string count = std::to_string(kTntPackageCount);
    // Substituted, not printed with the text as a format, and cut between characters, not inside one.
    setText(textBoxLabel_,
            engine::truncateUtf8(engine::substitute(pattern, {count, count, count, count, count}), kLongestText));
    setLocalizedText(priceLabel_, "BUNDLE_SALES_PACK_PRICE_TITLE");
    setLocalizedText(okTitle_, levelGuideMode ? "CONTINUE_TITLE" : "CLAIM_TITLE");
    for (auto* label : getChildrenOfType<engine::BitmapLabel>())
        if (label->getTag() == kCountLabelTag) setMultiplier(label, kTntPackageCount);
}

void BundleSalesPackWindowLayer::inAppProductsDownloaded() {
    setText(okTitle_, store()->getPriceOfProduct(kProduct));
}

void BundleSalesPackWindowLayer::productPurchased(iap::eProductTypes product) {
    if (product != kProduct) return;
    player()->increaseAllBonusesForValue(kTntPackageCount);
    progress()->saveProgress();
    okAction();
    StatisticsManager::buyTNTPackage(kTntPackageCount, StatisticsManager::eBuyItemReason::SuperSetWindow);
    StatisticsManager::postPurchase(iap::messageKeyOf(product));
}
