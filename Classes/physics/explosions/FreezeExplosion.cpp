/*
 * Shows a burst of ice: crystals pop up one after another, then spikes shoot out from the middle,
 * along with three particle effects. The blast itself takes effect 0.2 seconds after the start,
 * just before the spikes begin to grow.
 */
#include "physics/explosions/FreezeExplosion.h"

#include "actions/Actions.h"
#include "core/Random.h"
#include "core/Text.h"
#include "scene/Sprite.h"

using namespace engine::actions;
using engine::randomUnit;
using Key = eCachedFilesDictionariesKeys;

namespace {

constexpr unsigned kVariants = 3;
constexpr float kHoldSeconds = 1;

constexpr struct {
    ParticleEffect effect;
    bool additive;
} kEffects[] = {
    {{Key::FreezeExplosion, "freeze_particle.png", 11}, true},
    {{Key::FreezeSpotlight, "soft_particle.png", 5}, true},
    {{Key::FreezeFinish, "freeze_fragment.png", 12, 1.25f}, false},
};

}  // namespace

FreezeExplosion* FreezeExplosion::createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                            engine::ParticleBatchNode* additiveBatch,
                                                            engine::ParticleBatchNode* normalBatch) {
    return createWithBatches<FreezeExplosion>(spriteBatch, additiveBatch, normalBatch);
}

void FreezeExplosion::explodeCallBackDelayed() {
    explodeCallBack();
}

void FreezeExplosion::startAnimation() {
    if (!getSpriteBatchNode()) return;
    explodeAfter(0.2f, [this] { explodeCallBackDelayed(); });
    const auto growAndGo = [](engine::Sprite* sprite, float wait, float seconds, float scale) {
        // Waits, grows, holds for a second and removes the sprite. A spike is gone after 0.25 +
        // 0.1 + 1 = 1.35 seconds.
        sprite->runAction(sequence({delay(wait), scaleTo(seconds, scale), delay(kHoldSeconds), endOfShow(sprite)}));
    };
    for (unsigned i = 0; i < kVariants; ++i) {
        engine::Sprite* spike = addSprite(engine::format("freeze_boom_stage2_v%u.png", i));
        // No width but full height, with the anchor on the left edge, so the spike extends
        // outwards from the middle.
        spike->setScale(0, getScale());
        spike->setAnchorPoint({0, 0.5f});
        // Gives each spike its own sector: a random value of 0.5 turns them to 90, 210 and 330
        // degrees.
        spike->setRotation((static_cast<float>(2 * i + 1) + randomUnit()) * 60);
        growAndGo(spike, 0.25f, 0.1f, (1.2f - 0.3f * randomUnit()) * getScale());
    }
    for (unsigned i = 0; i < kVariants; ++i) {
        engine::Sprite* crystal = addSprite(engine::format("freeze_boom_stage1_v%u.png", i));
        crystal->setScale(0);
        crystal->setRotation(180 * randomUnit());
        // Runs beside the growth and without its delay, so the last crystal, which waits 0.2
        // seconds, has already arrived when it appears.
        crystal->runAction(moveTo(0.2f, getPosition() + randomOffset(0.2f)));
        growAndGo(crystal, 0.1f * static_cast<float>(i), 0.2f, (1 - 0.3f * randomUnit()) * getScale());
    }
    for (const auto& [effect, additive] : kEffects) addParticleAnimation(effect, additive);
}
