#pragma once

#include <functional>
#include <vector>

#include "core/Ref.h"
#include "platform/Plugin.h"
#include "shell/GameTypes.h"

class AlertWindowLayer;

/// Hears the store's answers while it is the front observer. It leaves the list by itself when it is destroyed.
class InAppManagerDelegate {
public:
    virtual void productPurchased(iap::eProductTypes product) = 0;
    /// The store's products and prices are known.
    virtual void inAppProductsDownloaded() {}
    // After the player has dismissed the manager's message.
    virtual void connectionFailedOkAction() {}
    virtual void productPurchasedCanceledOkAction() {}
    virtual void inAppDoesntAllowedOkAction() {}
    /// Restored goods are granted by the manager itself, so it never calls this.
    virtual void productRestored(iap::eProductTypes /*product*/) {}

protected:
    ~InAppManagerDelegate();
};

namespace iap {

/// The key of the product's name, by which analytics also knows it.
const char* messageKeyOf(eProductTypes product);

}  // namespace iap

/// The game's side of real-money purchases. It shows the busy and failure messages and tells the front observer the
/// outcome; granting the goods is that observer's business, except for what a restore brings back.
class InAppManager : private engine::PurchaseListener {
public:
    static InAppManager* sharedInstance();

    /// Also checks the store, which ends in `inAppProductsDownloaded` when it is ready.
    void pushObserver(InAppManagerDelegate* observer);
    void popObserver(const InAppManagerDelegate* observer);

    void buyProduct(iap::eProductTypes product);
    /// "Buy" until the store has named one.
    std::string getPriceOfProduct(iap::eProductTypes product) const;
    void tryRestoreTransaction();
    bool requestProducts() { return ask("requestProducts"); }
    bool getProductReveivedFlag() const { return ask("productsReceivedFlag"); }
    /// The store's offers could not be had; told as a failed connection is.
    void productDonwloadFailed();
    /// Stops listening to the store and forgets it; the host owns its plug-ins and keeps this one. Nothing calls it:
    /// the manager lives as long as the process.
    void unloadIAPPlugin();
    /// Whether the last connection failure was told to the player with a message of its own.
    bool didShowConnectionFailure() const { return connectionFailureShown_; }

private:
    using Callback = void (InAppManagerDelegate::*)();

    // Made once and never destroyed: the manager lives to the end of the process.
    InAppManager();
    /// Keeps the host's "IAPPlugin" when it is a store, and listens to it.
    void loadIAPPlugin();

    void onPayResult(engine::PayResult result, const std::string& message, const engine::TextMap& product) override;
    void onProductsReceived(bool success) override;
    void onProductRestored(int product) override;

    bool ask(std::string_view question) const { return store_ && store_->callBool(question); }
    void checkStore();
    void connectionFailed(bool forceMessage, std::string_view key = "IN_APP_ACTION_CONNECTION_FAILURE");
    void tellObserver(Callback callback);
    void showMessage(std::string_view key, Callback afterwards = nullptr);
    void showBusy(std::string_view key);
    void removeAlert();

    engine::PurchasePlugin* store_ = nullptr;
    std::vector<InAppManagerDelegate*> observers_;  // the front one is last
    engine::Retained<AlertWindowLayer> loadingAlert_;
    bool restoreAnnounced_ = false;
    bool connectionFailureShown_ = false;
};
