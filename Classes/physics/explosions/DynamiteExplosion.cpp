/*
 * Scatters animated leaves around the blast and adds particle effects to them. The constructors of
 * the variants differ only in the leaf settings they pass on, and the base class turns these into
 * points. Starting the animation first makes the blast take effect, then adds leaves that start
 * one after another and remove themselves at the end. The fire variant has its own start, because
 * its leaves are tinted and travel.
 */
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

// The values are count, spread and scale, in that order.
constexpr DynamiteExplosion::sLeaves kDynamiteLeaves{5, 0.5f, 1};
constexpr DynamiteExplosion::sLeaves kPowerfulLeaves{12, 1, 1.2f};
constexpr DynamiteExplosion::sLeaves kFireLeaves{5, 1, 1};
constexpr DynamiteExplosion::sLeaves kSuperBombLeaves{12, 1.3f, 2};

constexpr unsigned kLeafFrames = 25;
// All 25 frames take 0.6 seconds, as long as a fire leaf drifts; change them together to keep the
// two in step.
constexpr float kSecondsPerFrame = 0.024f;

constexpr ParticleEffect kFlash[] = {{Key::DynamiteSpotlight, "spotlight_particle.png", 2}};
constexpr ParticleEffect kFireEffects[] = {
    {Key::FireExplosionRing, "fire_hole.png", 4},
    {Key::FireExplosion, "fire_particle.png", 1, 0.2f},
    {Key::FireSpotlight, "spotlight_particle.png", 3, 0.2f},
};
constexpr ParticleEffect kSuperEffects[] = {
    {Key::SuperBombExplosion1, "fire_particle.png", 13},
    {Key::SuperBombExplosion2, "fire_particle.png", 14},
};
constexpr engine::Color3 kFireLeafTint{255, 150, 100};

std::string leafFrameName(unsigned frame) {
    // The precision pads with a zero, so frame 3 is "Boom_03.tga".
    return engine::format("Boom_%.2u.tga", frame);
}

/// The effect sheets stay loaded for good, so the frames are looked up once.
const std::vector<engine::Retained<engine::SpriteFrame>>& leafFrames() {
    // Filled on the first call and shared by all later ones. The vector is never deleted, so no
    // frame is released from it while the program shuts down.
    static auto* const frames = new std::vector<engine::Retained<engine::SpriteFrame>>;
    while (frames->size() < kLeafFrames) frames->emplace_back(engine::frameCache::get(leafFrameName(frames->size())));
    return *frames;
}

engine::Action* waitForLeaf(int index) {
    // Leaf 0 starts at once, and leaf 4 after 0.096 seconds.
    return delay(static_cast<float>(index) * kSecondsPerFrame);
}

}  // namespace

DynamiteExplosion::DynamiteExplosion() : DynamiteExplosion(kDynamiteLeaves) {}

DynamiteExplosion::DynamiteExplosion(const sLeaves& leaves)
    : leafSpread_(engine::Vec2{1, 1} * (leaves.spread * PlatformParams::PTM_Ratio_Current())),
      leafCount_(leaves.count),
      leafScale_(leaves.scale) {}

DynamitePowerfullExplosion::DynamitePowerfullExplosion() : DynamiteExplosion(kPowerfulLeaves) {}

FireExplosion::FireExplosion() : DynamiteExplosion(kFireLeaves) {}

SuperBombExplosion::SuperBombExplosion() : DynamiteExplosion(kSuperBombLeaves) {}

DynamiteExplosion* DynamiteExplosion::createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                                engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<DynamiteExplosion>(spriteBatch, additiveBatch);
}

DynamitePowerfullExplosion* DynamitePowerfullExplosion::createWithSpriteBatchNode(
    engine::SpriteBatchNode* spriteBatch, engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<DynamitePowerfullExplosion>(spriteBatch, additiveBatch);
}

FireExplosion* FireExplosion::createWithBatchNodes(engine::SpriteBatchNode* spriteBatch,
                                                   engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<FireExplosion>(spriteBatch, additiveBatch);
}

SuperBombExplosion* SuperBombExplosion::createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                                  engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<SuperBombExplosion>(spriteBatch, additiveBatch);
}

// Asked for by the base class's start; the fire variant overrides that start and uses its own list
// instead.
std::span<const ParticleEffect> DynamiteExplosion::particleEffects() const {
    return kFlash;
}

std::span<const ParticleEffect> SuperBombExplosion::particleEffects() const {
    return kSuperEffects;
}

engine::Sprite* DynamiteExplosion::addLeaf(int index) const {
    engine::Sprite* leaf = addSprite(leafFrameName(0));
    leaf->setRotation(180 * engine::randomUnit());
    leaf->setScale(getScale() * leafScale_);
    // The removal must stay last, as it takes the leaf out of the batch. Until its delay is over,
    // a leaf shows frame 0.
    leaf->runAction(sequence({waitForLeaf(index), animate(leafFrames(), kSecondsPerFrame), endOfShow(leaf)}));
    return leaf;
}

void DynamiteExplosion::startAnimation() {
    // Comes before the batch check, so that the blast takes effect even when there is nowhere to
    // draw it.
    explodeCallBack();
    if (!getSpriteBatchNode()) return;
    for (int i = 0; i < leafCount_; ++i) {
        const engine::Vec2 offset{leafSpread_.x * engine::randomSigned(), leafSpread_.y * engine::randomSigned()};
        // Replaces the central position that the leaf was given on creation.
        addLeaf(i)->setPosition(getPosition() + offset);
    }
    for (const ParticleEffect& effect : particleEffects()) addParticleAnimation(effect);
}

void FireExplosion::startAnimation() {
    constexpr float kDriftSeconds = 0.6f;

    explodeCallBack();
    // Unlike in the base class, these are added even without a sprite batch.
    for (const ParticleEffect& effect : kFireEffects) addParticleAnimation(effect);
    if (!getSpriteBatchNode()) return;
    // Each leaf ends between half the spread and the whole of it from the middle, on each axis.
    const engine::Vec2 half = getLeafSpread() * 0.5f;
    for (int i = 0; i < getLeafCount(); ++i) {
        engine::Sprite* leaf = addLeaf(i);
        leaf->setColor(kFireLeafTint);
        const engine::Vec2 offset{half.x * engine::randomSigned(), half.y * engine::randomSigned()};
        // Pushes each axis further the way it already leans: with a half spread of 10, an offset
        // of -4 becomes -14, and one of 4 becomes 14.
        const engine::Vec2 outwards{std::copysign(half.x, offset.x), std::copysign(half.y, offset.y)};
        // Runs beside the leaf's frame animation and waits equally long, so the drift ends as the
        // last frame does. The target is absolute, and the leaf sets out from the middle.
        leaf->runAction(sequence({waitForLeaf(i), moveTo(kDriftSeconds, getPosition() + offset + outwards)}));
    }
}
