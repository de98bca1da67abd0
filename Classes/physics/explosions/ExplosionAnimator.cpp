/*
 * Holds what the blast animations share: the batches they draw into, the bomb, and the callback
 * that applies the blast. A subclass's start adds sprites and particles at this node's position
 * and decides when to call back. Position and scale should be set before the start, since sprites
 * and effects read them as they are made.
 */
#include "physics/explosions/ExplosionAnimator.h"

#include "actions/Actions.h"
#include "core/Random.h"
#include "physics/bombs/Bomb.h"
#include "scene/ParticleBatchNode.h"
#include "scene/Sprite.h"
#include "shell/PlatformParams.h"

ExplosionAnimator::ExplosionAnimator() = default;

ExplosionAnimator::~ExplosionAnimator() = default;

void ExplosionAnimator::setSpriteBatchNode(engine::SpriteBatchNode* batch) {
    spriteBatch_ = batch;
}

void ExplosionAnimator::setParticlesBatchNormal(engine::ParticleBatchNode* batch) {
    normalParticles_ = batch;
}

void ExplosionAnimator::setParticlesBatchAdditive(engine::ParticleBatchNode* batch) {
    additiveParticles_ = batch;
}

void ExplosionAnimator::setBomb(Bomb* bomb) {
    bomb_ = bomb;
}

void ExplosionAnimator::explodeCallBack(float /*dt*/) {
    // Taken out of the member first, so a repeated call finds no bomb, while the local reference
    // keeps it alive during the callback.
    const engine::Retained<Bomb> bomb = std::move(bomb_);
    if (bomb && explode_) explode_(*bomb);
}

void ExplosionAnimator::leafAnimationDidEnd(engine::Node* node) {
    node->removeFromParent(true);
}

void ExplosionAnimator::explodeAfter(float seconds, std::function<void()> callback) {
    scheduleOnce("explode", std::move(callback), seconds);
}

ParticleSystemQuadScale* ExplosionAnimator::addParticleAnimation(const ParticleEffect& effect, bool additive) const {
    return createParticle(effect, additive ? additiveParticles_ : normalParticles_, getPosition());
}

engine::Sprite* ExplosionAnimator::addSprite(std::string_view frameName) const {
    auto* sprite = engine::make<engine::Sprite>(frameName);
    sprite->setPosition(getPosition());
    // The batch is not checked here, so callers must make sure that there is one.
    spriteBatch_->addChild(sprite);
    return sprite;
}

engine::Action* ExplosionAnimator::endOfShow(engine::Sprite* sprite) {
    return engine::actions::call([sprite] { leafAnimationDidEnd(sprite); });
}

engine::Vec2 ExplosionAnimator::randomOffset(float reach) {
    // Each axis has its own random factor, so the offsets fill a square and not a circle.
    return engine::Vec2{engine::randomSigned(), engine::randomSigned()} * (reach * PlatformParams::PTM_Ratio_Current());
}
