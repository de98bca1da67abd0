/*
 * Runs one plot of the map through its states, with two skeletons, a countdown and a floating
 * resource picture. setBuildingState is the hub: it first puts both skeletons at rest and cancels
 * the looks of the old state, then enterState sets up the new one, and animateChangeFrom adds the
 * transition on top. The layout gives the item its size, and initWithBuildingName makes the
 * skeletons, which stay null if that fails, so the code that touches them checks first.
 */
#include "metagame/buildings/BuildingItem.h"

#include "actions/Actions.h"
#include "core/Text.h"
#include "physics/CreateParticle.h"
#include "render/FrameCache.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "skeleton/Skeleton.h"
#include "toolkit/Widgets.h"
#include "toolkit/animations/NodeAnimations.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

namespace act = engine::actions;

namespace {

constexpr int kBuildingZ = 5;
constexpr int kEffectsZ = 6;
constexpr int kTimerZ = 8;
constexpr float kFallSeconds = 0.4f;
constexpr float kDustSeconds = 2;
/// One key for both states' animations, so that a change cancels the one that is still to come.
constexpr const char* kStateAnimation = "BuildingItem::stateAnimation";

constexpr std::pair<ePlayerResourcesTypes, const char*> kResourcePictures[] = {
    {ePlayerResourcesTypes::Coin, "map_coin.png"},
    {ePlayerResourcesTypes::Energy, "map_energy.png"},
    {ePlayerResourcesTypes::Experience, "map_xp.png"},
};

void loopIdle(engine::Skeleton* skeleton) {
    if (skeleton) skeleton->setAnimation("idle", true);
}

}  // namespace

BuildingItem::BuildingItem() {
    initTimer();
}

void BuildingItem::initTimer() {
    // Runs in the constructor, before a layout can give the item its size; applySaleSpriteFrame
    // then puts the timer on the new ground point.
    timerBack_ = addSprite(this, "map_building_timer.png", groundPoint(), {0, 0.3f}, kTimerZ);
    timerBack_->setVisible(false);
    const engine::Size size = timerBack_->getContentSize();
    timerLabel_ = addAt(timerBack_, makeTextLabel("00:00", 0.6f * size.height), size.at(0.5f, 0.4f));
}

void BuildingItem::applySaleSpriteFrame(const engine::SpriteFrame* frame) {
    if (!frame) return;
    setContentSize(frame->getSize());
    // The timer is moved, not made again, so that the item doesn't carry two.
    timerBack_->setPosition(groundPoint());
}

void BuildingItem::initWithBuildingName(std::string_view name) {
    // Once a building skeleton exists, later names are ignored. If it couldn't be made, another
    // call tries again with its own name, and a sale skeleton that is already there is kept.
    if (buildingSkeleton_) return;
    buildingSkeletonName_ = name;
    buildingSkeleton_ = createBuildingSkeleton(false);
    if (buildingSkeleton_) addChild(buildingSkeleton_, kBuildingZ);
    if (!saleSkeleton_) {
        saleSkeleton_ = createSaleSkeleton(false);
        if (saleSkeleton_) addChild(saleSkeleton_);
    }
    // A state may have been set before there were skeletons, so the right one is picked here.
    updateImagesVisibility();
}

engine::Skeleton* BuildingItem::createBuildingSkeleton(bool play) const {
    return createSkeleton(buildingSkeletonName_, play);
}

engine::Skeleton* BuildingItem::createSaleSkeleton(bool play) const {
    return createSkeleton("sale", play);
}

engine::Skeleton* BuildingItem::createSkeleton(std::string_view name, bool play) const {
    auto* skeleton = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation(name),
                                              ResourcesManager::getMenuAnimatedAtlasPath());
    if (!skeleton) return nullptr;
    skeleton->setScale(skeletonScale());
    if (play) loopIdle(skeleton);
    return skeleton;
}

float BuildingItem::skeletonScale() const {
    // Divides out the item's own scale: with a map scale of 0.6 and an item scale of 0.5 the
    // skeleton gets 1.2, and 0.6 results.
    return PlatformParams::sharedInstance()->getMapAbsoluteScale() / getScale();
}

void BuildingItem::setTimerValue(unsigned seconds) {
    colonShown_ = !colonShown_;
    // Minutes aren't carried into hours: 125 gives 02:05 and 3725 gives 62:05.
    timerLabel_->setString(engine::format("%.2u%c%.2u", seconds / 60, colonShown_ ? ':' : ' ', seconds % 60));
}

engine::Skeleton* BuildingItem::getNodeOfState(eBuildingState state) const {
    if (state == eBuildingState::None) return nullptr;
    return state == eBuildingState::ForSale ? saleSkeleton_ : buildingSkeleton_;
}

void BuildingItem::updateImagesVisibility() {
    for (engine::Skeleton* skeleton : {buildingSkeleton_.get(), saleSkeleton_.get()}) {
        if (!skeleton) continue;
        // An earlier change may have left it shrunk or in mid-air.
        skeleton->stopAllActions();
        skeleton->setScale(skeletonScale());
        skeleton->setPosition(groundPoint());
        // In state None the node is null, which matches neither skeleton, so both are hidden.
        skeleton->setVisible(skeleton == getNodeOfState(state_));
    }
    timerBack_->setVisible(state_ == eBuildingState::Building);
}

void BuildingItem::setBuildingState(eBuildingState state, bool animated, float delay) {
    if (state == state_) return;
    const eBuildingState old = std::exchange(state_, state);
    // Must come before the animations start, as it stops all actions on both skeletons.
    updateImagesVisibility();
    unschedule(kStateAnimation);
    stopCompletedAnimation();
    if (old == eBuildingState::Building) stopProgressAnimation();
    // An animated plot falls in first, so work begins kFallSeconds later: with a delay of 1 the
    // idle loop starts at 1.4.
    enterState(animated && state == eBuildingState::Building ? delay + kFallSeconds : delay);
    if (animated) animateChangeFrom(old, delay);
}

void BuildingItem::enterState(float delay) {
    setEnabled(state_ != eBuildingState::Building);
    switch (state_) {
        case eBuildingState::None: break;
        case eBuildingState::ForSale: loopIdle(saleSkeleton_); break;
        case eBuildingState::Building:
            scheduleOnce(
                kStateAnimation, [this] { startProgressAnimation(); }, delay);
            break;
        case eBuildingState::Completed:
            scheduleOnce(
                kStateAnimation, [this] { startCompletedAnimation(); }, delay);
            break;
    }
}

void BuildingItem::animateChangeFrom(eBuildingState old, float delay) {
    Node* leaving = getNodeOfState(old);
    Node* arriving = getNodeOfState(state_);
    // Building and built are one skeleton, which mustn't shrink away as it arrives.
    if (leaving && leaving != arriving) NodeAnimations::runMapItemScaleOutAnimation(leaving, skeletonScale(), delay);

    if (arriving && arriving == buildingSkeleton_.get()) {
        // Completed after Building lands here too: the same skeleton falls again, without anything
        // shrinking away.
        NodeAnimations::runMapItemFallDownAnimation(arriving, delay);
        raiseDust(delay + 0.45f);
    } else if (arriving) {
        // Waits 0.3 seconds for the old picture to go, if there was one.
        NodeAnimations::runMapItemScaleInAnimation(arriving, skeletonScale(), leaving ? delay + 0.3f : delay);
    }
    if (old == eBuildingState::ForSale)
        scheduleOnce(
            "BuildingItem::builtSound", [] { SoundManager::sharedManger()->playBuildingWasBuiltSound(); }, delay);
}

void BuildingItem::raiseDust(float delay) {
    using enum eCachedFilesDictionariesKeys;
    for (const auto key : {LandingSmokeLeft, LandingSmokeRight}) {
        Node* dust = CreateParticle::createLooseParticle({key, "destraction_smoke.png", 0, delay}, this, kEffectsZ);
        if (!dust) continue;
        dust->setPosition(groundPoint());
        // The particles get the delay as well, so the removal counts from the same moment: a delay
        // of 0.95 removes the node at 2.95.
        dust->runAction(act::sequence({act::delay(delay + kDustSeconds), act::removeSelf()}));
    }
}

void BuildingItem::startCompletedAnimation() {
    // Made on the first completion and from then on only hidden and paused, so the resource type
    // has to be set before that; a later one doesn't change the picture.
    if (!resourceNode_) return createResourceNode();
    resourceNode_->setVisible(true);
    resourceNode_->setPaused(false);
}

void BuildingItem::stopCompletedAnimation() {
    if (!resourceNode_) return;
    resourceNode_->setVisible(false);
    resourceNode_->setPaused(true);
}

engine::Sprite* BuildingItem::getCurrentResourceSprite() const {
    // None has no entry in the table, so such a plot gets the light without a picture.
    for (const auto& [type, picture] : kResourcePictures)
        if (type == resourceType_) return engine::make<engine::Sprite>(picture);
    return nullptr;
}

void BuildingItem::createResourceNode() {
    auto* light = engine::make<engine::Sprite>("map_sun_light.png");
    const engine::Size size = light->getContentSize();
    resourceNode_ = addAt(this, engine::make<Node>(), getContentSize().center(), engine::kCenterAnchor, kEffectsZ);
    resourceNode_->setContentSize(size);

    addAt(resourceNode_, light, size.center())->setScale(0.7f);
    light->setBlendFunc(engine::kBlendAdditive);
    light->runAction(act::repeatForever(act::rotateBy(1, 90)));
    if (engine::Sprite* resource = getCurrentResourceSprite())
        addAt(resourceNode_, resource, size.center())->setScale(0.5f);

    const auto bobTo = [this](float height, engine::Ease ease) {
        // Heights are fractions of the item, whose child the node is: for an item 200 high it goes
        // between 100 and 120, half a second each way.
        return act::ease(act::moveTo(0.5f, getContentSize().at(0.5f, height)), ease);
    };
    resourceNode_->runAction(act::repeatForever(NodeAnimations::pulse(resourceNode_, 1.2f, 0.5f)));
    resourceNode_->runAction(
        act::repeatForever(act::sequence({bobTo(0.6f, engine::Ease::Out), bobTo(0.5f, engine::Ease::In)})));
}

void BuildingItem::startProgressAnimation() {
    loopIdle(buildingSkeleton_);
}

void BuildingItem::stopProgressAnimation() {
    if (buildingSkeleton_) buildingSkeleton_->clearAnimation();
}

bool BuildingItemLoader::setProperty(engine::Node& node, const engine::LayoutProperty& property) const {
    // Handled here and not passed on to the base loader. The cast relies on this loader being used
    // for BuildingItem nodes alone.
    if (property.name != "normalSpriteFrame") return NodeLoader::setProperty(node, property);
    static_cast<BuildingItem&>(node).applySaleSpriteFrame(engine::frameCache::get(property.value));
    return true;
}
