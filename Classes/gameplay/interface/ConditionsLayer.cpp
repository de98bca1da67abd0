/*
 * Shows the goals of a running level as three stars and keeps them in step with the rules by
 * polling. Creation reads the layout, fits it to the panel, adds the pictures and sets each star
 * to failed; from then on updateState() swaps a star's two nodes when its goal is met or lost. A
 * touch goes from nodeForTouch() through activateNode() to explain(), which shows the hint and
 * tells the delegate. The first hint not yet seen goes the same way, without a touch.
 */
#include "gameplay/interface/ConditionsLayer.h"

#include "gameplay/interface/HintLayer.h"
#include "gameplay/interface/StarPictures.h"
#include "layout/LayoutReader.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"
#include "toolkit/Widgets.h"
#include "toolkit/animations/NodeAnimations.h"

namespace {

constexpr float kPollSeconds = 0.8f;

eHints_types convertAdditionalConditionTypeToHintType(eAdditionalConditionTypes condition) {
    using enum eAdditionalConditionTypes;
    switch (condition) {
        case MiserDefault: return eHints_types::MiserDefault;
        case MiserPowerful: return eHints_types::MiserPowerful;
        case MiserFreeze: return eHints_types::MiserFreeze;
        case MiserVacuum: return eHints_types::MiserVacuum;
        case MiserFire: return eHints_types::MiserFire;
        case MiserShrapnel: return eHints_types::MiserShrapnel;
        case HumanAlive: return eHints_types::HumanAlive;
        case HumanKill: return eHints_types::HumanKill;
        // Any other condition has no hint, and the automatic hint skips it.
        default: return eHints_types::None;
    }
}

}  // namespace

ConditionsLayer* ConditionsLayer::createFromCCB(LevelController* rules) {
    auto* panel = engine::readLayout<ConditionsLayer>("game_interface_add_condition.ccbi",
                                                      engine::Director::instance().getWinSize())
                      .root;
    if (!panel) return nullptr;
    panel->rules_ = rules;
    // The rules must be in place by now, because the picture of the condition star depends on
    // them.
    if (!panel->initStars()) return nullptr;
    panel->makeAllStarsFailed();
    // Put off rather than called here: explain() needs the panel's place on screen and the
    // delegate, and the caller can set the delegate only once this has returned.
    panel->scheduleOnce(
        "autoHint", [panel] { panel->analyzeForAutoHintShowing(); }, 0);
    panel->schedule(
        "poll", [panel](float) { panel->updateState(); }, kPollSeconds);
    return panel;
}

void ConditionsLayer::onNodeLoaded() {
    const float fit = getContentSize().height / PlatformParams::kDesignSize.height;
    // The holder is resized before the loop, since each star takes its height from it. For a panel
    // half the design height, fit is 0.5, and the star positions halve too.
    stars_->setContentSize(stars_->getContentSize() * fit);
    for (Node* star : stars_->getChildren()) {
        star->setPosition(star->getPosition() * fit);
        scaleToHeight(star, stars_->getContentSize().height);
    }
}

bool ConditionsLayer::initStars() {
    for (const Star star : kStars) {
        for (const bool achieved : {true, false}) {
            // Achieved nodes carry the tags 10, 11 and 12, failed ones 20, 21 and 22. All six are
            // checked here, so later code uses getStar() without a null check.
            Node* node = getStar(star, achieved);
            if (!node) return false;
            if (const std::string picture = pictureOf(star, achieved); !picture.empty()) addSpriteToStar(picture, node);
        }
    }
    return true;
}

void ConditionsLayer::makeAllStarsFailed() {
    for (const Star star : kStars) {
        getStar(star, true)->setVisible(false);
        getStar(star, false)->setVisible(true);
    }
}

void ConditionsLayer::addSpriteToStar(std::string_view picture, Node* star) {
    addSprite(star, picture, star->getContentSize().at(0.5f, 0.4f))->setScale(1.4f);
}

std::string ConditionsLayer::pictureOf(Star star, bool achieved) const {
    if (star == kHeight) return StarPictures::getRullerFrameName(achieved);
    if (star == kBonus) return StarPictures::getBonuseFrameName(achieved);
    return StarPictures::getAdditionalConditionFrameName(rules_->getLevelParameters().additionalCondition,
                                                         rules_->getHumanType(), achieved);
}

eHints_types ConditionsLayer::hintOf(Star star) const {
    if (star == kCondition)
        return convertAdditionalConditionTypeToHintType(rules_->getLevelParameters().additionalCondition);
    return star == kHeight ? eHints_types::Ruler : eHints_types::Bonus;
}

engine::Node* ConditionsLayer::nodeForTouch(const engine::Touch& touch) {
    for (const Star star : kStars)
        if (Node* node = getStar(star, false); node->containsWorldPoint(touch.location)) return node;
    return nullptr;
}

void ConditionsLayer::activateNode(Node* node) {
    for (const Star star : kStars)
        if (node == getStar(star, false)) explain(star);
}

void ConditionsLayer::explain(Star star) {
    HintLayer::showHint(hintOf(star), stars_->convertToWorldSpace(getStar(star, false)->getPosition()));
    if (delegate_) delegate_->starPressed(star + 1);
}

void ConditionsLayer::analyzeForAutoHintShowing() {
    GameProgress* progress = GameProgress::sharedProgress();
    if (progress->isPlaying(0, 2)) return;  // that level teaches touching a star
    for (const Star star : kStars) {
        const eHints_types hint = hintOf(star);
        // At most one hint appears per level. If the ruler's was seen and the condition has none,
        // the bonus star's comes up.
        if (hint != eHints_types::None && !progress->getPlayerParameters()->getHintShowedFlag(hint))
            return explain(star);
    }
}

void ConditionsLayer::updateState() {
    const bool reached = rules_->analzyeHeight();
    const bool finished = rules_->getLevelFinishedFlag();
    show(kHeight, reached);
    // Killing everybody can't be undone, so that star need not wait for the end.
    if (finished)
        show(kCondition, reached && rules_->isAdditionalConditionCompleted());
    else if (rules_->getLevelParameters().additionalCondition == eAdditionalConditionTypes::HumanKill)
        show(kCondition, rules_->isAdditionalConditionCompleted());
    show(kBonus, rules_->isBonuseReceived());
}

void ConditionsLayer::show(Star star, bool achieved) {
    changeStateAnimatedFromSpriteToSprite(getStar(star, !achieved), getStar(star, achieved));
}

void ConditionsLayer::changeStateAnimatedFromSpriteToSprite(Node* from, Node* to) {
    // Every poll asks for the state again, so a star that already shows it must not restart its
    // animation.
    if (to->isVisible()) return;
    NodeAnimations::runScaleOutAnimation(from);
    NodeAnimations::runScaleInAnimation(to, 0.3f);
}

void ConditionsLayer::scaleOutDidEnd(Node* node, float scale) {
    NodeAnimations::scaleOutAnimationDidEnd(node, scale);
}
