#include "metagame/offers/BuyBonusWindowLayer.h"

#include "shell/LocalizedString.h"

namespace {

const char* bonusSpriteName(eBonusTypes bonus) {
    switch (bonus) {
        case eBonusTypes::Shield: return "window_buy_shield.png";
        case eBonusTypes::Earthquake: return "buy_earthquake_icon.png";
        case eBonusTypes::BombUpgrade: return "buy_upgrade_bomb_icon.png";
        case eBonusTypes::SuperBomb: return "super_bomb_icon.png";
    }
    return nullptr;
}

}  // namespace

BuyBonusWindowLayer* BuyBonusWindowLayer::createFromCCBWithBonusType(eBonusTypes bonus) {
    if (!bonusSpriteName(bonus)) return nullptr;
    auto* window = readWindow<BuyBonusWindowLayer>("BuyBonusWindowLayer", "window_buy_bonus.ccbi");
    if (!window) return nullptr;
    window->initWithBonusType(bonus);
    window->listenToStore();
    return window;
}

bool BuyBonusWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("bonusCountLabel", bonusCountLabel_) || member.bind("bonusNode", bonusNode_) ||
           member.bind("buyButton", buyButton_) || member.bind("okTitle", okTitle_) ||
           StoreWindow::onAssignLayoutMember(member);
}

engine::Selector BuyBonusWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "buy" ? selectorOf(this, &BuyBonusWindowLayer::buyAction) : nullptr;
}

void BuyBonusWindowLayer::buyAction(Node*) {
    store()->buyProduct(lot_.product);
}

void BuyBonusWindowLayer::fillWithLocalizedString() {
    setTitle("BUY_BONUS_WINDOW_TITLE");
    titleScale_ = okTitle_->getScale();
}

void BuyBonusWindowLayer::initWithBonusType(eBonusTypes bonus) {
    lot_ = bonusLotOfBonusType(bonus);
    setNumber(bonusCountLabel_, lot_.count);
    showBonus(bonus);
}

void BuyBonusWindowLayer::showBonus(eBonusTypes bonus) {
    const engine::Size size = bonusNode_->getContentSize();
    scaleToHeight(addSprite(bonusNode_, bonusSpriteName(bonus), size.center()), size.height);
}

void BuyBonusWindowLayer::showOnButton(std::string_view text) {
    // A whole sentence has to fit where a price stood, so it wraps in smaller letters.
    const float room = 0.9f * buyButton_->getContentSize().width;
    okTitle_->setDimensions({});
    okTitle_->setString(text);
    okTitle_->setScale(okTitle_->getContentSize().width * titleScale_ > room ? titleScale_ / 2 : titleScale_);
    okTitle_->setDimensions({room / okTitle_->getScale(), 0});
}

void BuyBonusWindowLayer::connectionFailedOkAction() {
    showOnButton(LocalizedString("IN_APP_ACTION_CONNECTION_FAILURE"));
}

void BuyBonusWindowLayer::productPurchased(iap::eProductTypes product) {
    if (product != lot_.product) return;
    player()->increaseBonusTypeCountForValue(lot_.bonus, lot_.count);
    progress()->saveProgress();  // paid for with money, so it must outlive a crash
    okAction();
}
