/*
 * Checks purchases from the request to the callback, with the alerts in between. The manager asks
 * the scripted store and passes payments to it; the test then plays the store's part by calling
 * store->listener, and the manager turns the answer into an alert, a call to the latest observer
 * or a change in the progress. Alerts need frames to appear and close, so the tests step the game
 * before they look. After a failed payment the observer hears of it when the alert's OK is
 * pressed.
 */
#include "shell/services/InAppManager.h"

#include "platform/Host.h"
#include "playtest/GameState.h"
#include "scene/Layer.h"
#include "support/GameTest.h"

namespace {

using iap::eProductTypes;
using playtest::stateValue;
using testing::ElementsAre;
using testing::IsEmpty;

/// A store whose answers the test gives by hand.
class ScriptedStore : public engine::PurchasePlugin {
public:
    void configure(const engine::TextMap&) override {}
    void setListener(engine::PurchaseListener* listener) override { this->listener = listener; }
    // Only noted: a payment stays unanswered until the test calls the listener itself.
    void pay(const engine::TextMap& product) override { paid.push_back(product); }
    void restore() override { ++restores; }
    bool callBool(std::string_view name) override {
        asked.emplace_back(name);
        const auto answer = answers.find(std::string(name));
        // A name without a scripted answer counts as no. requestProducts is one of these, and the
        // test finds it in asked.
        return answer != answers.end() && answer->second;
    }
    std::string callString(std::string_view, int product) override { return product == 11 ? "$4.99" : ""; }

    engine::PurchaseListener* listener = nullptr;
    std::map<std::string, bool> answers{{"productsReceivedFlag", true}, {"canMakePayments", true}};
    std::vector<engine::TextMap> paid;
    std::vector<std::string> asked;
    int restores = 0;
};

/// Writes down what it hears.
struct Observer : InAppManagerDelegate {
    explicit Observer(std::string name) : name(std::move(name)) {}
    void productPurchased(eProductTypes product) override {
        heard.push_back(name + " bought " + std::to_string(toInt(product)));
    }
    void inAppProductsDownloaded() override { heard.push_back(name + " sees prices"); }
    void connectionFailedOkAction() override { heard.push_back(name + " offline"); }
    void productPurchasedCanceledOkAction() override { heard.push_back(name + " cancelled"); }
    void inAppDoesntAllowedOkAction() override { heard.push_back(name + " disabled"); }

    // One list for all observers, so it also shows the order in which they heard things. It
    // outlives a test, which is why the Purchases constructor clears it.
    static std::vector<std::string> heard;
    std::string name;
};
std::vector<std::string> Observer::heard;

/// The purchase manager on a stage of its own, over a scripted store.
class Purchases : public GameTest {
protected:
    Purchases() {
        // The listener through which the tests speak is null until setListener() has run on this
        // store, so the store goes into the plugins before the manager is asked for.
        engine::host().plugins["IAPPlugin"] = store;
        manager = InAppManager::sharedInstance();
        loadResources();
        show(engine::make<engine::Layer>());
        Observer::heard.clear();
    }
    // shop dies with the fixture, so the manager must not keep a pointer to it. This pop also runs
    // after tests that never pushed shop or have already popped it.
    ~Purchases() override { manager->popObserver(&shop); }

    /// The alert's text, then its OK pressed as a player would.
    std::string dismissAlert() {
        game.stepFrames(2);
        // Once the store has answered, a waiting message such as "Buying..." has closed by itself,
        // so "none" means that no other alert followed it.
        const std::string text = stateValue("alert");
        if (text != "none") game.tap("okAction");
        game.stepFrames(2);
        EXPECT_EQ(stateValue("alert"), "none");
        return text;
    }

    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    InAppManager* manager;
    Observer shop{"shop"};
};

TEST_F(Purchases, OnlyTheLatestObserverHearsAndThePaidProductIsReadFromTheAnswer) {
    Observer menu{"menu"};
    manager->pushObserver(&menu);
    manager->pushObserver(&menu);
    manager->pushObserver(&shop);
    EXPECT_THAT(Observer::heard, ElementsAre("menu sees prices", "menu sees prices", "shop sees prices"));
    EXPECT_EQ(manager->getPriceOfProduct(eProductTypes::UnlimitedEnergy), "$4.99");
    // The store gives an empty price for every product but 11, and the manager offers "Buy" in its
    // place.
    EXPECT_EQ(manager->getPriceOfProduct(eProductTypes::Shields), "Buy");

    Observer::heard.clear();
    manager->buyProduct(eProductTypes::UnlimitedEnergy);
    game.stepFrames(1);
    EXPECT_EQ(stateValue("alert"), "Buying...");
    EXPECT_THAT(store->paid, ElementsAre(engine::TextMap{{"IAP_PRODUCT_KEY", "11"}}));
    store->listener->onPayResult(engine::PayResult::Purchased, "", store->paid.back());
    EXPECT_EQ(dismissAlert(), "none");

    manager->popObserver(&shop);
    // "abc" is no number and is read as product 0, not as the 11 that was paid for last.
    store->listener->onPayResult(engine::PayResult::Purchased, "", {{"IAP_PRODUCT_KEY", "abc"}});
    manager->popObserver(&menu);
    // One pop was enough although menu was pushed twice, so nobody hears of product 12.
    store->listener->onPayResult(engine::PayResult::Purchased, "", {{"IAP_PRODUCT_KEY", "12"}});
    EXPECT_THAT(Observer::heard, ElementsAre("shop bought 11", "menu bought 0"));
}

TEST_F(Purchases, EachFailedPaymentEndsInItsMessageAndItsCallbackAfterOk) {
    struct Case {
        int code;
        const char* message;
        const char* heard;
    };
    const Case cases[] = {
        {1, "The store can't be reached. Please try again later.", "shop offline"},
        {2, "The purchase was cancelled.", "shop cancelled"},
        {3, "The store can't be reached. Please try again later.", "shop offline"},
        {5, "none", nullptr},
    };
    manager->pushObserver(&shop);
    for (const Case& answer : cases) {
        Observer::heard.clear();
        manager->buyProduct(eProductTypes::Shields);
        // Code 5 closes the waiting message without a further alert or callback.
        store->listener->onPayResult(static_cast<engine::PayResult>(answer.code), "", store->paid.back());
        game.stepFrames(1);
        EXPECT_THAT(Observer::heard, IsEmpty()) << answer.code;
        EXPECT_EQ(dismissAlert(), answer.message) << answer.code;
        if (answer.heard)
            EXPECT_THAT(Observer::heard, ElementsAre(answer.heard)) << answer.code;
        else
            EXPECT_THAT(Observer::heard, IsEmpty());
    }
}

TEST_F(Purchases, TheStoreCheckWaitsForPricesOrSaysWhyThereAreNone) {
    // productsReceivedFlag is left out and so counts as no: the store has no prices yet.
    store->answers = {{"canMakePayments", false}};
    manager->pushObserver(&shop);
    EXPECT_EQ(dismissAlert(), "Purchases are switched off on this device.");

    store->answers = {{"canMakePayments", true}};
    manager->pushObserver(&shop);
    game.stepFrames(1);
    EXPECT_EQ(stateValue("alert"), "Opening the store...");
    EXPECT_EQ(store->asked.back(), "requestProducts");
    store->listener->onProductsReceived(true);
    EXPECT_EQ(dismissAlert(), "none");

    // The same failure comes twice. shop hears "offline" each time, but the player sees a message
    // only when the store answers yes to showErrorConnectionAlert.
    store->listener->onProductsReceived(false);
    EXPECT_EQ(dismissAlert(), "none");
    store->answers["showErrorConnectionAlert"] = true;
    store->listener->onProductsReceived(false);
    EXPECT_EQ(dismissAlert(), "The store can't be reached. Please try again later.");
    manager->productDonwloadFailed();
    EXPECT_EQ(dismissAlert(), "The store's offers could not be loaded. Please try again later.");
    EXPECT_THAT(Observer::heard,
                ElementsAre("shop disabled", "shop sees prices", "shop offline", "shop offline", "shop offline"));
}

TEST_F(Purchases, ARestoreGrantsChaptersAndEnergyAndSaysSoOnce) {
    manager->tryRestoreTransaction();
    game.stepFrames(1);
    EXPECT_EQ(stateValue("alert"), "Restoring your purchases...");
    EXPECT_EQ(store->restores, 1);

    store->listener->onProductRestored(toInt(eProductTypes::UnlockChapter2));
    EXPECT_EQ(dismissAlert(), "Your purchases have been restored.");
    // Only the first product after the request brings the message, so these two leave no alert.
    store->listener->onProductRestored(toInt(eProductTypes::UnlimitedEnergy));
    store->listener->onProductRestored(toInt(eProductTypes::Shields));
    EXPECT_EQ(dismissAlert(), "none");
    EXPECT_TRUE(progress().isChapterNumberUnlocked(2));
    EXPECT_FALSE(progress().isChapterNumberUnlocked(1));
    EXPECT_TRUE(progress().getUnlimitedEnergy());

    // A -1 in place of a product reports that nothing was restored.
    store->listener->onProductRestored(-1);
    EXPECT_EQ(dismissAlert(), "No purchases could be restored.");
}

}  // namespace
