/*
 * Runs purchases against a store plug-in and turns its answers into alerts and observer callbacks.
 * A request puts up a busy alert and returns; the answer arrives later in a listener method, which
 * first takes that alert down. Callbacks go only to the observer at the back of the list, either
 * at once or after the player dismisses a message. Without a plug-in every question is answered
 * with false, so requests end in the message that purchases are disabled.
 */
#include "shell/services/InAppManager.h"

#include "metagame/progress/GameProgress.h"
#include "shell/LocalizedString.h"
#include "toolkit/windows/AlertWindowLayer.h"

using iap::eProductTypes;

namespace {

constexpr const char* kPluginName = "IAPPlugin";
constexpr const char* kProductKey = "IAP_PRODUCT_KEY";

/// In the order of the products.
constexpr const char* kMessageKeys[] = {
    "IN_APP_NONE_product",
    "IN_APP_LOTTERY_TURNTABLE_product",
    "IN_APP_QPM_TNT_BOMB_PACKAGE_product",
    "QPM_TNT_BOMB_MINI_PACKAGE_product",
    "SALE_DISCOUNT_TNT_PACK_MINI_product",
    "BONUS_SALE_MINI_PACK_product",
    "CHAPTER_UNLOCK_1_product",
    "CHAPTER_UNLOCK_2_product",
    "CHAPTER_UNLOCK_3_product",
    "CHAPTER_UNLOCK_4_product",
    "CHAPTER_UNLOCK_5_product",
    "IN_APP_UNLIMITED_ENERGY_product",
    "IN_APP_IM_RUBY_1_product",
    "IN_APP_IM_RUBY_2_product",
    "IN_APP_QPM_SUPER_BOMB_product",
    "IN_APP_QPM_SHIELD_product",
    "IN_APP_QPM_BOMB_UPGRADE_PACKAGE_product",
    "IN_APP_QPM_EARTHQUAKE_product",
};

// Expects the product's number as text under the key that buyProduct also uses; without that entry
// the answer is product 0.
eProductTypes productOf(const engine::TextMap& information) {
    const auto entry = information.find(kProductKey);
    return static_cast<eProductTypes>(entry == information.end() ? 0 : engine::Value(entry->second).asInt());
}

}  // namespace

const char* iap::messageKeyOf(eProductTypes product) {
    // The enum's number is the index, so a new product needs its key at the same position in the
    // table. Numbers outside 0 to 17 get the fallback key.
    const int index = toInt(product);
    return index >= 0 && index < std::ssize(kMessageKeys) ? kMessageKeys[index] : "IN_APP_NOT_SPECIFIED_PRODUCT_TYPE";
}

// The list holds plain pointers: a closed window must not hear the store's late answer.
InAppManagerDelegate::~InAppManagerDelegate() {
    InAppManager::sharedInstance()->popObserver(this);
}

InAppManager* InAppManager::sharedInstance() {
    // Allocated and never deleted, so a delegate that is destroyed late, while the process exits,
    // can still take itself off the list.
    static auto* const manager = new InAppManager;
    return manager;
}

InAppManager::InAppManager() {
    loadIAPPlugin();
}

void InAppManager::loadIAPPlugin() {
    store_ = engine::loadPlugin<engine::PurchasePlugin>(kPluginName);
    if (!store_) return;
    store_->configure({});
    store_->setListener(this);
}

void InAppManager::unloadIAPPlugin() {
    // The plug-in lives on, so it has to drop its pointer to the manager before the manager
    // forgets the plug-in.
    if (store_) store_->setListener(nullptr);
    store_ = nullptr;
}

void InAppManager::pushObserver(InAppManagerDelegate* observer) {
    if (!observer) return;
    // Removing it first keeps the list free of duplicates and moves a known observer to the front
    // role: pushing A, B, A leaves B, A, and B hears the answers again once A is popped.
    popObserver(observer);
    observers_.push_back(observer);
    checkStore();
}

void InAppManager::popObserver(const InAppManagerDelegate* observer) {
    std::erase(observers_, observer);
}

void InAppManager::checkStore() {
    // When the products are already there, the callback runs inside pushObserver itself, so an
    // observer must be ready for it before it registers.
    if (getProductReveivedFlag()) return tellObserver(&InAppManagerDelegate::inAppProductsDownloaded);
    if (!ask("canMakePayments"))
        return showMessage("IN_APP_ACTION_IN_APP_DISABLED", &InAppManagerDelegate::inAppDoesntAllowedOkAction);
    showBusy("IN_APP_ACTION_LOADING_STORE");
    requestProducts();
}

void InAppManager::buyProduct(eProductTypes product) {
    // With no store to answer, a busy message would never go away.
    if (!store_) return checkStore();
    showBusy("IN_APP_ACTION_PURCHASING");
    store_->pay({{kProductKey, std::to_string(toInt(product))}});
}

std::string InAppManager::getPriceOfProduct(eProductTypes product) const {
    // An empty price, from a missing store or from one that has none yet, falls back to the
    // button's general title.
    const std::string price = store_ ? store_->callString("getPriceOfProduct", toInt(product)) : "";
    return price.empty() ? LocalizedString("IN_APP_BUY_TITLE") : price;
}

void InAppManager::tryRestoreTransaction() {
    // With no store to answer, a busy message would never go away.
    if (!store_) return checkStore();
    showBusy("IN_APP_ACTION_RESTORE_PROCESS");
    store_->restore();
}

void InAppManager::onProductsReceived(bool success) {
    removeAlert();
    if (success)
        tellObserver(&InAppManagerDelegate::inAppProductsDownloaded);
    else
        connectionFailed(false);
}

void InAppManager::onPayResult(engine::PayResult result, const std::string&, const engine::TextMap& product) {
    removeAlert();
    switch (result) {
        case engine::PayResult::Purchased:
            if (!observers_.empty()) observers_.back()->productPurchased(productOf(product));
            break;
        case engine::PayResult::Failed:
        // A failed payment always gets a message, whereas a failed product request leaves that
        // choice to the plug-in.
        case engine::PayResult::TimedOut: connectionFailed(true); break;
        case engine::PayResult::Cancelled:
            showMessage("IN_APP_ACTION_PRODUCT_CANCELED", &InAppManagerDelegate::productPurchasedCanceledOkAction);
            break;
    }
}

void InAppManager::onProductRestored(int product) {
    removeAlert();
    // A negative number reports that the restore failed; no progress is touched.
    if (product < 0) return showMessage("IN_APP_ACTION_RESTORE_FAILED");

    GameProgress* progress = GameProgress::sharedProgress();
    if (product >= toInt(eProductTypes::UnlockChapter1) && product <= toInt(eProductTypes::UnlockChapter5))
        progress->setChapterNumberUnlocked(1 + product - toInt(eProductTypes::UnlockChapter1));
    if (product == toInt(eProductTypes::UnlimitedEnergy)) progress->setUnlimitedEnergy(true);
    // The exchange sets the flag while reading it, so only the first restored product in the life
    // of the process brings up the message.
    if (!std::exchange(restoreAnnounced_, true)) showMessage("IN_APP_ACTION_RESTORE_COMPLETED");
}

void InAppManager::productDonwloadFailed() {
    removeAlert();
    connectionFailed(false, "IN_APP_ACTION_LOAD_FAILED");
}

void InAppManager::connectionFailed(bool forceMessage, std::string_view key) {
    // Stored before anyone is told, so that an observer can ask didShowConnectionFailure from
    // within connectionFailedOkAction. Both branches end in that callback; with a message it waits
    // until the player has dismissed it.
    connectionFailureShown_ = forceMessage || ask("showErrorConnectionAlert");
    if (connectionFailureShown_)
        showMessage(key, &InAppManagerDelegate::connectionFailedOkAction);
    else
        tellObserver(&InAppManagerDelegate::connectionFailedOkAction);
}

void InAppManager::tellObserver(Callback callback) {
    if (callback && !observers_.empty()) (observers_.back()->*callback)();
}

void InAppManager::showMessage(std::string_view key, Callback afterwards) {
    // The observer is looked up when the alert is dismissed, not when it is shown: whoever is in
    // front by then gets the callback, and nobody does if the list has become empty. Without a
    // callback the message just closes.
    AlertWindowLayer::showAlert(LocalizedString(key), true, [this, afterwards] { tellObserver(afterwards); });
}

void InAppManager::showBusy(std::string_view key) {
    removeAlert();  // it may lie on a scene that no longer runs
    loadingAlert_ = AlertWindowLayer::showAlert(LocalizedString(key), false);
    if (loadingAlert_) loadingAlert_->showLoading(true);
}

void InAppManager::removeAlert() {
    // The manager holds its own reference, so the alert can still be removed after its scene has
    // let go of it. Clearing the reference makes a repeated call do nothing.
    if (loadingAlert_) loadingAlert_->removeFromParent();
    loadingAlert_ = nullptr;
}
