/*
 * Shows how a level ended: it records the result, fills a window read from a layout, and plays the
 * reward as a chain of timed steps. Each star that pops calls the next step when it has settled,
 * and the chain ends with the figures moving. Beside it a scheduled count-up runs over four
 * counters, which the chain starts one after another. After a lost level that isn't a tutorial the
 * window can also offer a lot, whose purchase goes through the store callbacks overridden here.
 */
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
    // initMenu, initStars and initSpineAnimations have to come before startAnimations, which uses
    // their counters, particle batch and figures.
    window->initMenu();
    window->initStars();
    window->initSpineAnimations();
    window->initPromotionLot();
    SoundManager::sharedManger()->playWinLoseSound(report.mainConditionCompleted);
    window->startAnimations();
    return window;
}

// The layout numbers the stars from 1 and the slots count from 0, so star2Sprite lands in
// slots_[1]. The first name that matches ends the search; a member that matches none goes to
// StoreWindow.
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
    if (name == "back") return selectorOf(this, &WinLoseWindowLayer::back);
    if (name == "restart") return selectorOf(this, &WinLoseWindowLayer::restart);
    if (name == "shop") return selectorOf(this, &WinLoseWindowLayer::shop);
    if (name == "next") return selectorOf(this, &WinLoseWindowLayer::nextConrtact);
    return StoreWindow::onResolveLayoutMenuSelector(name);
}

engine::Selector WinLoseWindowLayer::onResolveLayoutControlSelector(std::string_view name) {
    return name == "buyLot" ? selectorOf(this, &WinLoseWindowLayer::buyLotAction) : nullptr;
}

void WinLoseWindowLayer::initMenu() {
    setTitle(report_.mainConditionCompleted ? "WIN_LOSE_SUCCESS_WINDOW_TITLE" : "WIN_LOSE_FAILURE_WINDOW_TITLE");
    (progress()->isTutorialLevel() ? shopButton_ : backButton_)->setVisible(false);
    setLocalizedText(scoresCaption_, "WIN_LOSE_WINDOW_SCORES_TEXT");
    setNumber(scoresValue_, 0);
    scoreCounter_ = {scoresValue_, outcome_.score};
    for (Node* label : {scoresCaption_.get(), scoresValue_.get()}) {
        label->setColor(kHighlightColor);
        // The score is 0 after a loss or a tutorial level, because only recordWin sets it, and
        // both labels then stay hidden.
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
    // With the bonuses received but the condition missed, the bonus picture moves to the middle
    // place and the missed condition's to the right.
    if (third && !second) std::swap(pictures[1], pictures[2]);  // earned stars fill the window from the left

    for (int i = 0; i < kStarsPerLevel; ++i) {
        const StarSlot& slot = slots_[i];
        const auto [earned, earnedBefore, worth] = outcome_.stars[i];
        // The picture becomes a child of the badge that fits the outcome, so it appears and scales
        // together with it.
        Node* star = earned ? slot.achieved : slot.failed;
        if (!pictures[i].empty())
            addSprite(star, pictures[i], star->getContentSize().center(), {0.5f, 0.6f})->setScale(0.8f);

        // Hidden until popStar and revealReward bring them up in the star's turn.
        for (Node* hidden : std::initializer_list<Node*>{slot.achieved, slot.diamondsActive, slot.scores, slot.value})
            hidden->setVisible(false);
        // A missed star shows only the grey diamond it could still pay.
        slot.diamondsPassive->setVisible(!earned && !earnedBefore && worth > 0);
        setNumber(slot.value, earned ? 0 : worth);
        // An earned star counts from 0 to its worth. A missed one gets a target of 0, so its
        // counter is done as soon as it is started.
        rewardCounters_[i] = {slot.value, earned ? worth : 0};
    }
}

void WinLoseWindowLayer::initSpineAnimations() {
    const bool won = report_.mainConditionCompleted;
    figures_ = {addSpineAnimationNamedToNode(won ? "win_left" : "lose_left", won ? winLeft_ : loseLeft_),
                addSpineAnimationNamedToNode(won ? "win_right" : "lose_right", won ? winRight_ : loseRight_)};
    // A figure that couldn't be made is dropped here, so startPersonagesAnimating can run through
    // the rest unchecked.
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

// A win pops the first star at once and leaves the rest to the chain. A loss has nothing to pop,
// so everything starts together and the figures move right away.
void WinLoseWindowLayer::startAnimations() {
    if (!report_.mainConditionCompleted) {
        // The count-up ends only when all four counters have started, so they are marked even
        // where there is nothing to count.
        for (Counter& counter : rewardCounters_) counter.started = true;
        scoreCounter_.started = true;
        showReward();
        return startPersonagesAnimating();
    }
    popStar(0, &WinLoseWindowLayer::star1PlayEffect, &WinLoseWindowLayer::analyzeSecondStarAnimation);
    rewardCounters_[0].started = true;
    if (progress()->isTutorialLevel()) scoreCounter_.started = true;
    showReward();
}

// The second counter starts even when its star was missed, or the count-up would never end. A
// missed star is passed over without a pause.
void WinLoseWindowLayer::analyzeSecondStarAnimation() {
    rewardCounters_[1].started = true;
    if (!outcome_.stars[1].earned) return analyzeThirdStarAnimation();
    popStar(1, &WinLoseWindowLayer::star2PlayEffect, &WinLoseWindowLayer::analyzeThirdStarAnimation);
}

// The score joins in here, whether or not the third star was earned. With only two stars earned
// the chain goes from the second pop straight to the figures.
void WinLoseWindowLayer::analyzeThirdStarAnimation() {
    rewardCounters_[2].started = true;
    scoreCounter_.started = true;
    if (!outcome_.stars[2].earned) return startPersonagesAnimating();
    popStar(2, &WinLoseWindowLayer::star3PlayEffect, &WinLoseWindowLayer::startPersonagesAnimating);
}

// Swells from nothing to 1.2 times the layout's scale in 0.3 seconds, settles in 0.2 and rests for
// 0.2, so `next` runs about 0.7 seconds after the start. What the star pays is revealed at the
// start, not at the end.
void WinLoseWindowLayer::popStar(int index, void (WinLoseWindowLayer::*effect)(), void (WinLoseWindowLayer::*next)()) {
    engine::Sprite* star = slots_[index].achieved;
    const float scale = star->getScale();
    star->setScale(0);
    star->setVisible(true);
    star->runAction(
        sequence({ease(scaleTo(0.3f, 1.2f * scale), engine::Ease::In), call([=, this] { (this->*effect)(); }),
                  scaleTo(0.2f, scale), delay(0.2f), call([=, this] { (this->*next)(); })}));
    revealReward(index);
}

void WinLoseWindowLayer::revealReward(int index) {
    const StarSlot& slot = slots_[index];
    // A star earned before shows only the score mark: its worth is already part of the total
    // score, so no number appears beside it.
    if (outcome_.stars[index].earnedBefore) return revealWithPulse(slot.scores);
    revealWithPulse(slot.diamondsActive);
    revealWithPulse(slot.value);
}

void WinLoseWindowLayer::star1PlayEffect() {
    playSparklesOn(0);
    SoundManager::sharedManger()->playSoundOfWinStarNumbered(1);
}

void WinLoseWindowLayer::star2PlayEffect() {
    playSparklesOn(1);
    SoundManager::sharedManger()->playSoundOfWinStarNumbered(2);
}

void WinLoseWindowLayer::star3PlayEffect() {
    playSparklesOn(2);
    SoundManager::sharedManger()->playSoundOfWinStarNumbered(3);
}

void WinLoseWindowLayer::playSparklesOn(int index) {
    engine::ParticleBatchNode* sparkles = getParticleBatchNode();
    // The star's position belongs to the batch it sits in, so it goes through world space to reach
    // the particle batch's own.
    const engine::Vec2 place =
        sparkles->convertToNodeSpace(starsBatch_->convertToWorldSpace(slots_[index].achieved->getPosition()));
    createParticle({eCachedFilesDictionariesKeys::WinStars, "star_particle.png", index + 1}, sparkles, place);
}

void WinLoseWindowLayer::showReward() {
    for (Counter& counter : rewardCounters_) counter.shown = 0;
    scoreCounter_.shown = 0;
    schedule("animateGivenScores", [this](float dt) { animateGivenScores(dt); });
}

// Each counter adds a twentieth of its target per frame, at least 1, and is cut off at the target.
// A target of 130 goes up by 6 and takes 22 frames; a target of 7 goes up by 1 and takes 7. The
// time step isn't used, so the speed follows the frame rate.
void WinLoseWindowLayer::animateGivenScores(float) {
    bool done = true;
    for (Counter* counter : {&rewardCounters_[0], &rewardCounters_[1], &rewardCounters_[2], &scoreCounter_}) {
        if (counter->started && counter->shown < counter->target) {
            counter->shown = std::min(counter->shown + std::max(counter->target / kCountUpFrames, 1), counter->target);
            setNumber(counter->label, counter->shown);
        }
        // A counter whose star hasn't had its turn yet keeps the schedule alive.
        done = done && counter->started && counter->shown >= counter->target;
    }
    if (done) unschedule("animateGivenScores");
}

void WinLoseWindowLayer::startPersonagesAnimating() {
    for (engine::Skeleton* figure : figures_) {
        figure->setAnimation("animation", false);
        figure->addAnimation("idle", true);
    }
}

void WinLoseWindowLayer::back() {
    delegate_->backToMapFromWinLose();
}

void WinLoseWindowLayer::restart() {
    delegate_->restartFromWinLose();
}

void WinLoseWindowLayer::shop() {
    delegate_->shopFromWinLose();
}

// After a tutorial level the director is asked for the next one, and if it starts, the window does
// nothing more. If it doesn't, and after other levels, the way leads back to the map.
void WinLoseWindowLayer::nextConrtact() {
    if (!progress()->isTutorialLevel())
        PromotionServicesBridge::postShowingContent();
    else if (GameDirector::sharedDirector()->startNextTutorialLevel())
        return;
    back();
}

void WinLoseWindowLayer::initPromotionLot() {
    Node* rays = promotion_->getChildByTag(kRays);
    // The rays are required because the lot's picture takes its place and its order from them.
    promotion_->setVisible(rays && !report_.mainConditionCompleted && !progress()->isTutorialLevel());
    // Leaving before the draw keeps lot_ null, which makes the buying steps below do nothing, and
    // doesn't advance the count towards the discount.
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

// Only begins listening to the store; the purchase itself is asked for in inAppProductsDownloaded.
void WinLoseWindowLayer::buyLotAction() {
    if (lot_) listenToStore();
}

void WinLoseWindowLayer::inAppProductsDownloaded() {
    if (lot_) store()->buyProduct(lot_->product);
}

// Grants only the lot on offer; a purchase of another product gives nothing here.
void WinLoseWindowLayer::productPurchased(iap::eProductTypes product) {
    if (lot_ && product == lot_->product) lot_->grant();
}
