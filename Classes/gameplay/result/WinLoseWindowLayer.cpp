#include "gameplay/result/WinLoseWindowLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/result/PromotionLot.h"
#include "scene/ParticleBatchNode.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "shell/services/PromotionServicesBridge.h"
#include "skeleton/Skeleton.h"
#include "toolkit/animations/NodeAnimations.h"

using namespace engine::actions;
using engine::format;
using engine::Node;

namespace {

/// The children of the promotion node.
enum PromotionPart { kOfferText = 2, kBuyCaption = 3, kRays = 4, kOfferCount = 5, kDiscountBadge = 6 };

constexpr int kCountUpFrames = 20;
constexpr int kParticleBatchTag = 20;

void countUp(engine::Label* label, int target) {
    setNumber(label, 0);
    const auto animateGivenScores = [label, target, shown = 0](float) mutable {
        shown = std::min(shown + std::max(target / kCountUpFrames, 1), target);
        setNumber(label, shown);
        if (shown == target) label->unschedule("countUp");
    };
    label->schedule("countUp", animateGivenScores);
}

void revealWithPulse(Node* node) {
    node->setVisible(true);
    node->setOpacity(255);
    node->runAction(NodeAnimations::pulse(node, 1.3f, 0.2f));
}

}  // namespace

WinLoseWindowLayer* WinLoseWindowLayer::createFromCCBWithLevelReport(const LevelReport& report, const sReward* reward) {
    const LevelOutcome outcome = fixProgress(report, reward);
    auto* window = readWindow<WinLoseWindowLayer>("WinLoseWindowLayer", "window_win.ccbi");
    if (!window) return nullptr;

    window->report_ = report;
    window->outcome_ = outcome;
    window->initMenu();
    window->initStars();
    window->initSpineAnimations();
    window->initPromotionLot();
    SoundManager::sharedManger()->playWinLoseSound(report.mainConditionCompleted);
    window->playStar(0);
    return window;
}

bool WinLoseWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    for (int number = 1; number <= kStarsPerLevel; ++number) {
        StarSlot& slot = slots_[number - 1];
        if (member.bind(format("star%dSprite", number), slot.achieved) ||
            member.bind(format("star%dSpriteFalse", number), slot.failed) ||
            member.bind(format("diamonds%dActive", number), slot.diamondsActive) ||
            member.bind(format("diamonds%dPassive", number), slot.diamondsPassive) ||
            member.bind(format("scores%dSprite", number), slot.scores) ||
            member.bind(format("rewardValue%d", number), slot.value))
            return true;
    }
    return member.bind("starsBatchNode", starsBatch_) || member.bind("rewardScoresLabel", scoresCaption_) ||
           member.bind("rewardScoresValue", scoresValue_) || member.bind("backButton", backButton_) ||
           member.bind("shopButton", shopButton_) || member.bind("promotionNode", promotion_) ||
           member.bind("winLeftNode", winLeft_) || member.bind("winRightNode", winRight_) ||
           member.bind("loseLeftNode", loseLeft_) || member.bind("loseRightNode", loseRight_) ||
           StoreWindow::onAssignLayoutMember(member);
}

engine::Selector WinLoseWindowLayer::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "back") return [this](Node*) { delegate_->backToMapFromWinLose(); };
    if (name == "restart") return [this](Node*) { delegate_->restartFromWinLose(); };
    if (name == "shop") return [this](Node*) { delegate_->shopFromWinLose(); };
    if (name == "next") return selectorOf(this, &WinLoseWindowLayer::nextConrtact);
    return StoreWindow::onResolveLayoutMenuSelector(name);
}

engine::Selector WinLoseWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "buyLot" ? selectorOf(this, &WinLoseWindowLayer::listenToStore) : nullptr;
}

void WinLoseWindowLayer::initMenu() {
    setTitle(report_.mainConditionCompleted ? "WIN_LOSE_SUCCESS_WINDOW_TITLE" : "WIN_LOSE_FAILURE_WINDOW_TITLE");
    (progress()->isTutorialLevel() ? shopButton_ : backButton_)->setVisible(false);
    setLocalizedText(scoresCaption_, "WIN_LOSE_WINDOW_SCORES_TEXT");
    setNumber(scoresValue_, 0);
    for (Node* label : {scoresCaption_.get(), scoresValue_.get()}) {
        label->setColor(kHighlightColor);
        label->setVisible(outcome_.score > 0);
    }
    auto* sparkles = addAt(this, engine::make<engine::ParticleBatchNode>(), {}, {}, starsBatch_->getZOrder() + 1);
    sparkles->setTag(kParticleBatchTag);
    sparkles->setBlendFunc(engine::kBlendAddPremultiplied);
}

engine::ParticleBatchNode* WinLoseWindowLayer::getParticleBatchNode() const {
    return getChildByTag<engine::ParticleBatchNode>(kParticleBatchTag);
}

void WinLoseWindowLayer::initStars() {
    const bool won = report_.mainConditionCompleted;
    const bool second = won && report_.additionalConditionPassed;
    const bool third = won && report_.bonusesReceived;
    std::array pictures{getRullerFrameName(won),
                        getAdditionalConditionFrameName(report_.additionalCondition, report_.humanType, second),
                        getBonuseFrameName(third)};
    if (third && !second) std::swap(pictures[1], pictures[2]);  // earned stars fill the window from the left

    for (int i = 0; i < kStarsPerLevel; ++i) {
        const StarSlot& slot = slots_[i];
        const auto [earned, earnedBefore, worth] = outcome_.stars[i];
        Node* star = earned ? slot.achieved : slot.failed;
        if (!pictures[i].empty())
            addSprite(star, pictures[i], star->getContentSize().center(), {0.5f, 0.6f})->setScale(0.8f);

        for (Node* hidden : {slot.achieved.get(), slot.diamondsActive.get(), slot.scores.get()})
            hidden->setVisible(false);
        // What a missed star would have paid.
        const bool stillToWin = !earned && !earnedBefore && worth > 0;
        slot.diamondsPassive->setVisible(stillToWin);
        slot.value->setVisible(stillToWin);
        setNumber(slot.value, worth);
    }
}

void WinLoseWindowLayer::initSpineAnimations() {
    const bool won = report_.mainConditionCompleted;
    figures_ = {addSpineAnimationNamedToNode(won ? "win_left" : "lose_left", won ? winLeft_ : loseLeft_),
                addSpineAnimationNamedToNode(won ? "win_right" : "lose_right", won ? winRight_ : loseRight_)};
    std::erase(figures_, nullptr);
}

engine::Skeleton* WinLoseWindowLayer::addSpineAnimationNamedToNode(std::string_view name, Node* node) {
    auto* figure = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation(name),
                                            ResourcesManager::getMenuAnimatedAtlasPath());
    if (!figure) return nullptr;
    addAt(node, figure, node->getContentSize().center());
    scaleFigureToHeight(figure, node->getContentSize().height);
    return figure;
}

void WinLoseWindowLayer::playStar(int index) {
    if (index == kStarsPerLevel) return startPersonagesAnimating();
    // The score counts up as the last star begins to pop, or at once when no more stars come.
    if (!outcome_.stars[index].earned || index == kStarsPerLevel - 1) countUp(scoresValue_, outcome_.score);
    if (!outcome_.stars[index].earned) return startPersonagesAnimating();

    const StarSlot& slot = slots_[index];
    const float scale = slot.achieved->getScale();
    slot.achieved->setScale(0);
    slot.achieved->setVisible(true);
    slot.achieved->runAction(
        sequence({ease(scaleTo(0.3f, 1.2f * scale), engine::Ease::In), call([=, this] { playStarEffect(index); }),
                  scaleTo(0.2f, scale), delay(0.2f), call([=, this] { playStar(index + 1); })}));

    if (outcome_.stars[index].earnedBefore) return revealWithPulse(slot.scores);
    revealWithPulse(slot.diamondsActive);
    revealWithPulse(slot.value);
    countUp(slot.value, outcome_.stars[index].worth);
}

void WinLoseWindowLayer::playStarEffect(int index) {
    engine::ParticleBatchNode* sparkles = getParticleBatchNode();
    const engine::Vec2 place =
        sparkles->convertToNodeSpace(starsBatch_->convertToWorldSpace(slots_[index].achieved->getPosition()));
    createParticle({eCachedFilesDictionariesKeys::WinStars, "star_particle.png", index + 1}, sparkles, place);
    SoundManager::sharedManger()->playSoundOfWinStarNumbered(index + 1);
}

void WinLoseWindowLayer::startPersonagesAnimating() {
    for (engine::Skeleton* figure : figures_) {
        figure->setAnimation("animation", false);
        figure->addAnimation("idle", true);
    }
}

void WinLoseWindowLayer::nextConrtact() {
    if (!progress()->isTutorialLevel())
        PromotionServicesBridge::postShowingContent();
    else if (GameDirector::sharedDirector()->startNextTutorialLevel())
        return;
    delegate_->backToMapFromWinLose();
}

void WinLoseWindowLayer::initPromotionLot() {
    Node* rays = promotion_->getChildByTag(kRays);
    promotion_->setVisible(rays && !report_.mainConditionCompleted && !progress()->isTutorialLevel());
    if (!promotion_->isVisible()) return;

    lot_ = &sPromotionLot::drawAfterLoss();
    setLocalizedText(labelOf(promotion_, kBuyCaption), "IN_APP_BUY_TITLE");
    setLocalizedText(labelOf(promotion_, kOfferText), lot_->textKey);
    setMultiplier(labelOf(promotion_, kOfferCount), lot_->count);
    if (Node* badge = promotion_->getChildByTag(kDiscountBadge)) badge->setVisible(lot_->isDiscount());

    Node* picture = addSprite(promotion_, lot_->picture, rays->getPosition(), engine::kCenterAnchor, rays->getZOrder());
    scaleToHeight(picture, 0.9f * promotion_->getContentSize().height);
    picture->runAction(repeatForever(NodeAnimations::pulse(picture, 1.15f, 0.5f)));
    rays->runAction(repeatForever(rotateBy(5, 360)));
}

void WinLoseWindowLayer::inAppProductsDownloaded() {
    if (lot_) store()->buyProduct(lot_->product);
}

void WinLoseWindowLayer::productPurchased(iap::eProductTypes product) {
    if (lot_ && product == lot_->product) lot_->grant();
}
