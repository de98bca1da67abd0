#include "desktop/services/StandInStore.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include "core/Log.h"
#include "platform/Files.h"
#include "shell/GameTypes.h"

namespace desktop {
namespace {

using enum iap::eProductTypes;

constexpr int kReplyFrames = 20;

struct Product {
    iap::eProductTypes type;
    const char* price;
    bool restorable;
};

constexpr Product kProducts[] = {
    {LotterySpins, "$0.99", false},    {TntPackage, "$9.99", false},     {TntMiniPackage, "$6.99", false},
    {DiscountTntPack, "$3.49", false}, {BonusSalePack, "$0.99", false},  {UnlockChapter1, "$1.99", true},
    {UnlockChapter2, "$1.99", true},   {UnlockChapter3, "$1.99", true},  {UnlockChapter4, "$1.99", true},
    {UnlockChapter5, "$1.99", true},   {UnlimitedEnergy, "$4.99", true}, {SmallRubyPack, "$1.99", false},
    {LargeRubyPack, "$4.99", false},   {SuperBombs, "$1.99", false},     {Shields, "$1.99", false},
    {BombUpgrades, "$1.99", false},    {Earthquakes, "$1.99", false},
};

const Product* findProduct(int type) {
    for (const Product& product : kProducts)
        if (toInt(product.type) == type) return &product;
    return nullptr;
}

std::string receiptsPath() {
    return engine::files::writableDirectory() + "store_receipts.txt";
}

std::set<int> readReceipts() {
    std::set<int> receipts;
    std::ifstream file(receiptsPath());
    for (int type = 0; file >> type;) receipts.insert(type);
    return receipts;
}

void addReceipt(int type) {
    std::set<int> receipts = readReceipts();
    receipts.insert(type);
    std::string text;
    for (const int each : receipts) text += std::to_string(each) + "\n";
    if (!engine::files::writeAtomically(receiptsPath(), text))
        engine::logError("Store: can't write %s", receiptsPath().c_str());
}

}  // namespace

void StandInStore::update() {
    ++frame_;
    while (!replies_.empty() && replies_.front().dueFrame <= frame_) {
        const Reply reply = std::move(replies_.front());
        replies_.pop_front();
        if (listener_) reply.deliver();
    }
}

void StandInStore::replyLater(std::function<void()> deliver) {
    replies_.push_back({frame_ + kReplyFrames, std::move(deliver)});
}

void StandInStore::pay(const engine::TextMap& product) {
    const auto key = product.find("IAP_PRODUCT_KEY");
    const int type = key == product.end() ? 0 : std::atoi(key->second.c_str());
    const Product* sold = findProduct(type);

    auto result = answer_ == Answer::Cancel ? engine::PayResult::Cancelled : engine::PayResult::Failed;
    if (sold && answer_ == Answer::Purchase) {
        result = engine::PayResult::Purchased;
        if (sold->restorable) addReceipt(type);
    }
    engine::log("Store: product %d, result %d, nothing charged", type, toInt(result));
    replyLater([=, this] { listener_->onPayResult(result, {}, product); });
}

void StandInStore::restore() {
    std::set<int> restored = answer_ == Answer::Purchase ? readReceipts() : std::set<int>{-1};
    // The game waits for an answer even when there is nothing to bring back.
    if (restored.empty()) restored.insert(toInt(None));
    replyLater([=, this] {
        for (const int type : restored) listener_->onProductRestored(type);
    });
}

bool StandInStore::callBool(std::string_view name) {
    if (name == "productsReceivedFlag") return productsReceived_;
    if (name == "requestProducts") {
        replyLater([this] {
            productsReceived_ = true;
            listener_->onProductsReceived(true);
        });
        return true;
    }
    return name == "canMakePayments" || name == "showErrorConnectionAlert";
}

std::string StandInStore::callString(std::string_view name, int parameter) {
    const Product* product = name == "getPriceOfProduct" && productsReceived_ ? findProduct(parameter) : nullptr;
    return product ? product->price : "";
}

}  // namespace desktop
