#include "physics/explosions/DynamiteExplosion.h"

#include <cmath>

#include "actions/Actions.h"
#include "core/Random.h"
#include "core/Text.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "shell/PlatformParams.h"

using namespace engine::actions;
using Key = eCachedFilesDictionariesKeys;

namespace {

constexpr unsigned kLeafFrames = 25;
constexpr float kSecondsPerFrame = 0.024f;
constexpr float kSmokeFromFrame = 6;  // where the fireball starts to darken
constexpr float kClearingFrames = 8;

constexpr ParticleEffect kFlash{Key::DynamiteSpotlight, "spotlight_particle.png", 2};
// Flames and the ring are painted over the sky, since added light bleaches to white on a day's; only the glow adds.
constexpr ParticleEffect kFireFlames[] = {
    {Key::FireExplosionRing, "fire_hole.png", 4},
    {Key::FireExplosion, "flame_particle.png", 1, 0.2f},
};
constexpr ParticleEffect kFireGlow{Key::FireSpotlight, "spotlight_particle.png", 3, 0.2f};
// Painted over the sky like the fire's flames, so that the violet stays violet on a day's.
constexpr ParticleEffect kSuperEffects[] = {
    {Key::SuperBombExplosion1, "fire_particle.png", 13},
    {Key::SuperBombExplosion2, "fire_particle.png", 14},
};

std::string leafFrameName(unsigned frame) {
    return engine::format("Boom_%.2u.tga", frame);
}

/// The effect sheets stay loaded for good, so the frames are looked up once.
const std::vector<engine::Retained<engine::SpriteFrame>>& leafFrames() {
    static auto* const frames = new std::vector<engine::Retained<engine::SpriteFrame>>;
    while (frames->size() < kLeafFrames) frames->emplace_back(engine::frameCache::get(leafFrameName(frames->size())));
    return *frames;
}

engine::Action* waitForLeaf(int index) {
    return delay(static_cast<float>(index) * kSecondsPerFrame);
}

}  // namespace

engine::Sprite* DynamiteExplosion::addLeaf(int index, float scale, engine::SpriteBatchNode* batch) const {
    engine::Sprite* leaf = addSprite(leafFrameName(0), batch);
    leaf->setRotation(180 * engine::randomUnit());
    leaf->setScale(getScale() * scale);
    leaf->runAction(sequence({waitForLeaf(index), animate(leafFrames(), kSecondsPerFrame), removeSelf()}));
    return leaf;
}

void DynamiteExplosion::scatterLeaves(int count, float spread, float scale) const {
    for (int i = 0; i < count; ++i)
        addLeaf(i, scale, batches_.sprites)->setPosition(getPosition() + randomOffset(spread));
}

void DynamiteExplosion::startAnimation() {
    explodeCallBack();
    scatterLeaves(5, 0.5f, 1);
    addParticleAnimation(kFlash);
}

void DynamitePowerfullExplosion::startAnimation() {
    explodeCallBack();
    scatterLeaves(12, 1, 1.2f);
    addParticleAnimation(kFlash);
}

// Many leaves near their drawn size roll out wider than a few blown-up ones, and stay sharp on a large screen.
void SuperBombExplosion::startAnimation() {
    explodeCallBack();
    scatterLeaves(20, 1.4f, 1.25f);
    addParticleAnimation(kFlash);
    for (const ParticleEffect& effect : kSuperEffects) addParticleAnimation(effect, false);
}

void FireExplosion::startAnimation() {
    constexpr int kLeaves = 5;
    constexpr float kNearest = 0.5f;  // world units; a leaf ends between this and twice as far out on each axis
    constexpr float kDriftSeconds = 0.6f;

    explodeCallBack();
    for (const ParticleEffect& effect : kFireFlames) addParticleAnimation(effect, false);
    addParticleAnimation(kFireGlow);
    const float nearest = kNearest * PlatformParams::PTM_Ratio_Current();
    for (int i = 0; i < kLeaves; ++i) {
        engine::Sprite* leaf = addLeaf(i, 1, batches_.sprites);
        // Hotter than a plain blast while it burns, then back to the sheet's own soot as it turns to smoke.
        leaf->setColor({255, 185, 120});
        leaf->runAction(sequence({waitForLeaf(i), delay(kSmokeFromFrame * kSecondsPerFrame),
                                  tintTo(kClearingFrames * kSecondsPerFrame, engine::kWhite)}));
        const engine::Vec2 offset = randomOffset(kNearest);
        const engine::Vec2 outwards{std::copysign(nearest, offset.x), std::copysign(nearest, offset.y)};
        leaf->runAction(sequence({waitForLeaf(i), moveTo(kDriftSeconds, getPosition() + offset + outwards)}));
    }
}
