#pragma once

#include <span>

#include "physics/explosions/ExplosionAnimator.h"

/// A flash and a cluster of fireballs, the "leaves", one frame apart. The blast takes effect at once.
class DynamiteExplosion : public ExplosionAnimator {
public:
    /// How a blast scatters its leaves. The spread is in world units.
    struct sLeaves {
        int count;
        float spread;
        float scale;
    };

    DynamiteExplosion();

    static DynamiteExplosion* createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                        engine::ParticleBatchNode* additiveBatch);

    void startAnimation() override;

    /// In points, from the ratio at the time the animation was made.
    engine::Vec2 getLeafSpread() const { return leafSpread_; }
    int getLeafCount() const { return leafCount_; }

protected:
    explicit DynamiteExplosion(const sLeaves& leaves);

    /// What goes with the leaves.
    virtual std::span<const ParticleEffect> particleEffects() const;
    /// Leaf `index` of the cluster at the blast's place, which waits for its turn, plays once and goes.
    engine::Sprite* addLeaf(int index) const;

private:
    engine::Vec2 leafSpread_;
    int leafCount_;
    float leafScale_;
};

/// The powerful bomb's: more and larger leaves, twice as far out.
class DynamitePowerfullExplosion : public DynamiteExplosion {
public:
    DynamitePowerfullExplosion();

    static DynamitePowerfullExplosion* createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                                 engine::ParticleBatchNode* additiveBatch);
};

/// Glowing leaves that drift outwards, in a ring of flames.
class FireExplosion : public DynamiteExplosion {
public:
    FireExplosion();

    /// The sprite batch is the additive one.
    static FireExplosion* createWithBatchNodes(engine::SpriteBatchNode* spriteBatch,
                                               engine::ParticleBatchNode* additiveBatch);

    void startAnimation() override;
};

/// The super bomb's: the widest cluster of the largest leaves, under two fountains of fire.
class SuperBombExplosion : public DynamiteExplosion {
public:
    SuperBombExplosion();

    static SuperBombExplosion* createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                         engine::ParticleBatchNode* additiveBatch);

protected:
    std::span<const ParticleEffect> particleEffects() const override;
};
