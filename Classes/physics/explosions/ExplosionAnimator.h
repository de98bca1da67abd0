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
    /// The world layer's batches, which outlive every blast.
    struct Batches {
        engine::SpriteBatchNode* sprites;
        engine::SpriteBatchNode* additiveSprites;
        engine::ParticleBatchNode* particles;
        engine::ParticleBatchNode* additiveParticles;
    };
    using ExplodeSelector = std::function<void(Bomb&)>;

    /// It takes the bomb's place and turn.
    ExplosionAnimator(const Batches& batches, Bomb* bomb, ExplodeSelector explode);
    ~ExplosionAnimator() override;

    /// The animation for the bomb's kind.
    static ExplosionAnimator* createForBomb(const Batches& batches, Bomb* bomb, ExplodeSelector explode);

    virtual void startAnimation() = 0;

protected:
    void explodeCallBack();
    void explodeAfter(float seconds);
    ParticleSystemQuadScale* addParticleAnimation(const ParticleEffect& effect, bool additive = true) const;
    /// At the blast's place.
    engine::Sprite* addSprite(std::string_view frameName, engine::SpriteBatchNode* batch) const;
    /// Up to so many world units either way on each axis, in points.
    static engine::Vec2 randomOffset(float reach);

    Batches batches_;
    engine::Retained<Bomb> bomb_;  // until the blast has taken effect

private:
    ExplodeSelector explode_;
};
