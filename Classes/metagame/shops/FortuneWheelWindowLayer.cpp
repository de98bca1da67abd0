#include "metagame/shops/FortuneWheelWindowLayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "shell/SoundManager.h"
#include "shell/services/StatisticsManager.h"
#include "toolkit/menus/MenuBatchItem.h"

using namespace engine::actions;
using Goods = FortuneLot::Goods;

namespace {

constexpr auto kProduct = iap::eProductTypes::LotterySpins;
constexpr int kSpinsPerPurchase = 3;
constexpr float kSpinSeconds = 7;
constexpr float kFullTurns = 3;
/// The share of a sector at either edge on which the wheel never stops.
constexpr float kSectorMargin = 0.2f;
constexpr int kPrizePictureTag = 100;
constexpr int kPrizeCountTag = 101;
constexpr std::string_view kTurn = "turn";

constexpr int kAllWeights = 100;
static_assert(std::accumulate(LOTS_ORDER.begin(), LOTS_ORDER.end(), 0,
                              [](int sum, const FortuneLot& lot) { return sum + lot.weight; }) == kAllWeights);

eFortuneLots randomizeResultLot() {
    std::size_t sector = 0;
    for (int draw = static_cast<int>(engine::randomBelow(kAllWeights)); draw >= LOTS_ORDER[sector].weight; ++sector)
        draw -= LOTS_ORDER[sector].weight;
    return LOTS_ORDER[sector].lot;
}

void giveReward(const FortuneLot& prize, PlayerParameters* player) {
    switch (prize.goods) {
        case Goods::Bonus: return player->increaseBonusTypeCountForValue(prize.bonus, prize.count);
        case Goods::EveryBonus: return player->increaseAllBonusesForValue(prize.count);
        case Goods::Rubies: return player->increaseDiamondsForValue(prize.count);
        case Goods::Spins: return player->increaseLotterySpinForValue(prize.count);
    }
}

}  // namespace

FortuneWheelWindowLayer::~FortuneWheelWindowLayer() {
    SoundManager::sharedManger()->stopSoundWithID(turningSound_);
}

FortuneWheelWindowLayer* FortuneWheelWindowLayer::createFromCCB() {
    return readWindow<FortuneWheelWindowLayer>("FortuneWheelWindowLayer", "window_fortune_wheel.ccbi");
}

bool FortuneWheelWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("wheelSprite", wheel_) || member.bind("wheelArrowSprite", arrow_) ||
           member.bind("spinButton", spinButton_) || member.bind("spinLabel", spinLabel_) ||
           member.bind("priseNode", prizeNode_) || member.bind("priseGlow", prizeGlow_) ||
           member.bind("priseLabel", prizeName_) || StoreWindow::onAssignLayoutMember(member);
}

engine::Selector FortuneWheelWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "rotateAction" ? selectorOf(this, &FortuneWheelWindowLayer::rotateAction) : nullptr;
}

void FortuneWheelWindowLayer::onNodeLoaded() {
    StoreWindow::onNodeLoaded();
    for (Node* part : {wheel_.get(), arrow_.get()}) scaleToWidth(part, part->getParent()->getContentSize().width);
    scaleToFit(prizeGlow_, prizeNode_->getContentSize());
    setTouchEnabled(true);
    updateState();
}

void FortuneWheelWindowLayer::fillWithLocalizedString() {
    setTitle("WHEEL_OF_FORTUNE_TITLE");
    setLocalizedText(textBoxLabel_, "WHEEL_OF_FORTUNE_TEXT");
}

void FortuneWheelWindowLayer::updateState() {
    setBuyButton(player()->getLotterySpinsCount() == 0 && !player()->isFreeLotterySpinAvaible());
}

void FortuneWheelWindowLayer::setBuyButton(bool buy) {
    setLocalizedText(spinLabel_, buy ? "IN_APP_BUY_TITLE" : "WHEEL_OF_FORTUNE_SPIN");
}

void FortuneWheelWindowLayer::closeWindow() {
    if (!turning_) StoreWindow::closeWindow();
}

bool FortuneWheelWindowLayer::onTouchBegan(const engine::Touch& touch) {
    if (!wheel_->containsWorldPoint(touch.location)) return false;
    const engine::Vec2 point = wheel_->convertToNodeSpace(touch.location) - wheel_->getContentSize().center();
    engine::log("Touch wheel point X:%f    Y:%f. ANGLE :%f", point.x, point.y, std::atan2(point.y, point.x));
    return true;
}

void FortuneWheelWindowLayer::rotateAction() {
    if (turning_) return;
    if (player()->getLotterySpinsCount() > 0) {
        player()->decreaseLotterySpinForValue(1);
    } else if (!player()->isFreeLotterySpinAvaible()) {
        listenToStore();
        return StatisticsManager::fortuneBuyClick();
    }
    rotateWheel();
}

void FortuneWheelWindowLayer::rotateWheel() {
    player()->fixFreeSpinRecoverTimeStamp();
    setTurning(true);

    result_ = randomizeResultLot();
    const float within = std::clamp(engine::randomUnit(), kSectorMargin, 1 - kSectorMargin);
    const float sector = static_cast<float>(lotNumberOfLot(result_));
    const float turn = 360 * ((sector + within) / LOTS_ORDER.size() + kFullTurns);
    elapsed_ = 0;
    angle_ = 0;
    // So that it comes to rest at the end of the spin, and there alone.
    startSpeed_ = 2 * turn / kSpinSeconds;
    deceleration_ = 2 * turn / (kSpinSeconds * kSpinSeconds);
    schedule(kTurn, [this](float dt) { rotateWheelUpdate(dt); });
    turningSound_ = SoundManager::sharedManger()->playLotteryRotate();
    StatisticsManager::fortunePlay();
}

void FortuneWheelWindowLayer::rotateWheelUpdate(float dt) {
    elapsed_ = std::min(elapsed_ + dt, kSpinSeconds);
    angle_ = startSpeed_ * elapsed_ - deceleration_ * elapsed_ * elapsed_ / 2;
    wheel_->setRotation(angle_);
    if (elapsed_ < kSpinSeconds) return;
    elapsed_ = 0;
    unschedule(kTurn);
    rotationStopped();
}

void FortuneWheelWindowLayer::setTurning(bool turning) {
    turning_ = turning;
    spinButton_->setEnabled(!turning);
    if (closeButtonItem_) closeButtonItem_->setEnabled(!turning);
    updateState();
}

void FortuneWheelWindowLayer::rotationStopped() {
    if (const FortuneLot* prize = lotOf(result_)) giveReward(*prize, player());
    progress()->saveProgress();
    showGiftLot(result_);
    setTurning(false);
}

void FortuneWheelWindowLayer::showGiftLot(eFortuneLots lot) {
    SoundManager::sharedManger()->playLotteryWinSound();
    prizeNode_->removeChildByTag(kPrizePictureTag);
    prizeNode_->removeChildByTag(kPrizeCountTag);
    const FortuneLot* prize = lotOf(lot);
    if (!prize) return prizeName_->setString("");
    const engine::Size area = prizeNode_->getContentSize();

    Node* picture = addSprite(prizeNode_, prize->picture, area.at(0.5f, 0.4f), engine::kCenterAnchor, 1);
    picture->setTag(kPrizePictureTag);
    scaleToHeight(picture, 0.7f * area.height);
    picture->runAction(sequence({scaleTo(0.2f, 1.2f * picture->getScale()), scaleTo(0.1f, picture->getScale())}));
    picture->setScale(0);
    prizeGlow_->runAction(sequence({delay(0.2f), blink(1, 3)}));
    setLocalizedText(prizeName_, lotName(lot));
    if (prize->goods == Goods::EveryBonus) return;

    engine::BitmapLabel* count = addAt(prizeNode_, makeCaption(""), area.at(0.7f, 0.25f), engine::kCenterAnchor, 10);
    count->setTag(kPrizeCountTag);
    setMultiplier(count, prize->count);
    scaleToHeight(count, 0.35f * area.height);
}

void FortuneWheelWindowLayer::inAppProductsDownloaded() {
    store()->buyProduct(kProduct);
}

void FortuneWheelWindowLayer::productPurchased(iap::eProductTypes product) {
    if (product != kProduct) return;
    player()->increaseLotterySpinForValue(kSpinsPerPurchase);
    progress()->saveProgress();
    rotateAction();
    StatisticsManager::postPurchase(iap::messageKeyOf(product));
    StatisticsManager::fortuneBuySuccess();
}
