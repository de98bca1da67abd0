/*
 * Shows the foreman in the game world together with a dashed target line. Creation builds the line
 * first, with invisible dashes, and then the skeleton, which may be absent. start() plays his
 * arrival and, two seconds later, fades the dashes in one after another; finish() puts him back to
 * idling.
 */
#include "gameplay/world/MainHeroInGame.h"

#include "actions/Actions.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "skeleton/Skeleton.h"

using namespace engine::actions;

namespace {

constexpr float kFigureScale = 0.85f;
constexpr float kArrivalSeconds = 2;
constexpr float kSecondsPerDash = 0.03f;

}  // namespace

MainHeroInGame* MainHeroInGame::creatMainHero() {
    auto* hero = engine::make<MainHeroInGame>();
    hero->initDottedLineBatchNode();
    // Without his figure he still draws the target line; the world has no place for a missing foreman.
    hero->initPersonageSkeleton();
    return hero;
}

bool MainHeroInGame::initPersonageSkeleton() {
    skeleton_ = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation("ingame_man"),
                                         ResourcesManager::getMainHeroInGameAtlasPath());
    if (!skeleton_) return false;
    skeleton_->setScale(PlatformParams::GAME_WORLD_SKELETON_SCALE() * kFigureScale * PlatformParams::PLATFORM_Scale());
    addChild(skeleton_);
    return true;
}

void MainHeroInGame::initDottedLineBatchNode() {
    engine::SpriteFrame* frame = engine::frameCache::get("height_line.png");
    // Created even without a frame, so that fillDots can walk an empty list.
    dashes_ = engine::make<engine::SpriteBatchNode>(frame ? frame->getTexture() : nullptr);
    addChild(dashes_);
    if (!frame || frame->getSize().width <= 0) return;

    // A dash and a gap of equal width. At width 20, scale 1 and a world 1000 wide, the pitch is 40
    // and last is 25, giving 26 dashes from x = -80 to -1080.
    const float pitch = 2 * frame->getSize().width * PlatformParams::PLATFORM_Scale();
    const int last = static_cast<int>(PlatformParams::sharedInstance()->getGameWorldSize().width / pitch);
    for (int i = 0; i <= last; ++i) {
        auto* dash = engine::make<engine::Sprite>(frame);
        dash->setAnchorPoint({0.5f, 0});
        dash->setPosition({-pitch * static_cast<float>(i + 2), 0});
        dash->setScale(PlatformParams::PLATFORM_Scale());
        dash->setOpacity(0);
        dashes_->addChild(dash);
    }
}

void MainHeroInGame::start() {
    setVisible(true);
    if (skeleton_) {
        skeleton_->addAnimation("start", false);
        // Queued behind the arrival, then looped.
        skeleton_->addAnimation("idle_1", true);
    }
    SoundManager::sharedManger()->playMainHeroAppearanceInGameWorld();
    scheduleOnce(
        "fillDots", [this] { fillDots(); }, kArrivalSeconds);
}

void MainHeroInGame::finish() {
    if (skeleton_) skeleton_->setAnimation("idle_1", true);
}

// Each dash waits 0.03 seconds longer than the one before, so 26 dashes take 0.78 seconds.
void MainHeroInGame::fillDots() {
    float wait = 0;
    for (Node* dash : dashes_->getChildren()) {
        dash->runAction(sequence({delay(wait), fadeIn(kSecondsPerDash)}));
        wait += kSecondsPerDash;
    }
}
