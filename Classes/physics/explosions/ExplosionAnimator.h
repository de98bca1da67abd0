#pragma once

#include <functional>

#include "physics/CreateParticle.h"
#include "scene/Node.h"

class Bomb;

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine

/// The show of one blast. It also decides the moment at which the blast takes effect.
class ExplosionAnimator : public engine::Node, public CreateParticle {
public:
    /// Takes the blast's effect; the world layer's own, bound to it.
    using ExplodeSelector = std::function<void(Bomb&)>;

    ExplosionAnimator();
    ~ExplosionAnimator() override;

    virtual void startAnimation() = 0;

    engine::SpriteBatchNode* getSpriteBatchNode() const { return spriteBatch_; }
    void setSpriteBatchNode(engine::SpriteBatchNode* batch);
    void setParticlesBatchNormal(engine::ParticleBatchNode* batch);
    void setParticlesBatchAdditive(engine::ParticleBatchNode* batch);
    void setExplodeSelector(ExplodeSelector explode) { explode_ = std::move(explode); }
    Bomb* getBomb() const { return bomb_; }
    void setBomb(Bomb* bomb);

    /// The blast takes effect, where someone is told of it, and the bomb is let go.
    void explodeCallBack(float dt = 0);
    /// Takes a sprite whose show is over out of its batch.
    static void leafAnimationDidEnd(engine::Node* node);

protected:
    template <class T>
    static T* createWithBatches(engine::SpriteBatchNode* sprites, engine::ParticleBatchNode* additive,
                                engine::ParticleBatchNode* normal = nullptr) {
        T* animation = engine::make<T>();
        animation->setSpriteBatchNode(sprites);
        animation->setParticlesBatchAdditive(additive);
        animation->setParticlesBatchNormal(normal);
        return animation;
    }

    /// Once, so many seconds from now.
    void explodeAfter(float seconds, std::function<void()> callback);
    ParticleSystemQuadScale* addParticleAnimation(const ParticleEffect& effect, bool additive = true) const;
    /// At the blast's place, in the sprite batch.
    engine::Sprite* addSprite(std::string_view frameName) const;
    /// The last of a sprite's actions: `leafAnimationDidEnd`.
    static engine::Action* endOfShow(engine::Sprite* sprite);
    /// Up to so many world units either way on each axis, in points.
    static engine::Vec2 randomOffset(float reach);

private:
    engine::Retained<engine::SpriteBatchNode> spriteBatch_;
    engine::Retained<engine::ParticleBatchNode> normalParticles_;
    engine::Retained<engine::ParticleBatchNode> additiveParticles_;
    ExplodeSelector explode_;
    engine::Retained<Bomb> bomb_;  // until the blast has taken effect
};
