#include "metagame/shops/EnergyShopWindowLayer.h"

#include "core/Text.h"
#include "shell/LocalizedString.h"
#include "shell/TimeComponents.h"
#include "shell/services/StatisticsManager.h"
#include "toolkit/windows/AlertWindowLayer.h"

namespace {

enum Offer { kWait, kForRubies, kUnlimited };

struct Lot {
    int energy;
    int rubies;
};
/// By offer; the ruby packs are `kRubyPacks`.
constexpr Lot energyShopLots[] = {{1, 0}, {20, 600}, {0, 0}};
constexpr Lot kPack = energyShopLots[kForRubies];
constexpr float kTimerSeconds = 0.5f;

std::string energyText(int amount) {
    static constexpr const char* kUnitWords[] = {"ENERGY_LACK_WINDOW_VALUE_ONE_NAME",
                                                 "ENERGY_LACK_WINDOW_VALUE_TWO_TILL_FOUR_NAME",
                                                 "ENERGY_LACK_WINDOW_VALUE_MORE_THEN_FIVE_NAME"};
    const char* word = kUnitWords[static_cast<int>(countFormOf(amount))];
    return engine::format("+%d %s", amount, LocalizedString(word).c_str());
}

}  // namespace

EnergyShopWindowLayer* EnergyShopWindowLayer::createFromCCB() {
    auto* shop = readWindow<EnergyShopWindowLayer>("EnergyShopWindowLayer", "window_energy_shop.ccbi");
    if (!shop) return nullptr;
    shop->schedule(
        "timer", [shop](float) { shop->updateTimer(); }, kTimerSeconds);
    shop->listenToStore();
    return shop;
}

bool EnergyShopWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("energyValuesNode", energyValues_) || member.bind("priceValuesNode", priceValues_) ||
           member.bind("lastedTimeLabel", lastedTimeLabel_) || member.bind("unlimitlabel", unlimitLabel_) ||
           RubyShopWindow::onAssignLayoutMember(member);
}

void EnergyShopWindowLayer::fillWithLocalizedString() {
    RubyShopWindow::fillWithLocalizedString();
    setTitle("ENERGY_LACK_WINDOW_TITLE");
    for (Node* child : energyValues_->getChildren())
        if (const int offer = child->getTag(); offer >= 0 && offer < std::ssize(energyShopLots))
            setText(dynamic_cast<engine::Label*>(child), energyText(energyShopLots[offer].energy));
    setLocalizedText(unlimitLabel_, "ENERGY_SHOP_UNLIMIT_TEXT");
    setLocalizedText(labelOf(priceValues_, kWait), "ENERGY_SHOP_SERVICE_LOT");
    setNumber(labelOf(priceValues_, kForRubies), kPack.rubies);
    setText(labelOf(priceValues_, kUnlimited), store()->getPriceOfProduct(iap::eProductTypes::UnlimitedEnergy));
}

void EnergyShopWindowLayer::updateWindow() {
    RubyShopWindow::updateWindow();
    updateTimer();
}

void EnergyShopWindowLayer::updateTimer() {
    unsigned seconds = 0;
    player()->updateEnergyRecovering(&seconds);
    TimeComponents time;
    time.setTimeInSeconds(seconds);
    colonShown_ = !colonShown_;
    setText(lastedTimeLabel_, time.toString(colonShown_));
}

void EnergyShopWindowLayer::buyEnergyLotNumber(int offer, bool) {
    if (offer == kUnlimited) {
        store()->buyProduct(iap::eProductTypes::UnlimitedEnergy);
        StatisticsManager::energyInfinityClick();
    } else if (offer == kForRubies && payRubies(offer, kPack.rubies)) {
        player()->increaseEnergyForValue(kPack.energy);
        StatisticsManager::postPurchase("Energy_Shop_Lot1", "Buy_forRubies");
        okAction();
    }
}

void EnergyShopWindowLayer::productPurchased(iap::eProductTypes product) {
    if (product == iap::eProductTypes::UnlimitedEnergy) {
        grantUnlimitedEnergy();
        okAction();
        StatisticsManager::energyInfinityBuy();
    } else if (creditRubyPack(product)) {
        okAction();
    }
    StatisticsManager::postPurchase(iap::messageKeyOf(product), "EnergyShop");
}

void EnergyShopWindowLayer::errorRecievedOkAction(Node*) {
    closeWindow();
}

void EnergyShopWindowLayer::showErrorAlert() {
    AlertWindowLayer::showAlert(LocalizedString("VUNGLE_ALERT_AD_LOAD_ERROR_TEXT"), true);
}
