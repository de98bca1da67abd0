#pragma once

#include "physics/explosions/ExplosionAnimator.h"

/// A flash and a cluster of fireballs, the "leaves", one frame apart. The blast takes effect at once.
class DynamiteExplosion : public ExplosionAnimator {
public:
    using ExplosionAnimator::ExplosionAnimator;

    void startAnimation() override;

protected:
    /// Each up to `spread` world units from the middle.
    void scatterLeaves(int count, float spread, float scale) const;
    engine::Sprite* addLeaf(int index, float scale, engine::SpriteBatchNode* batch) const;
};

/// The powerful bomb's: more and larger leaves, twice as far out.
class DynamitePowerfullExplosion : public DynamiteExplosion {
public:
    using DynamiteExplosion::DynamiteExplosion;

    void startAnimation() override;
};

/// Glowing leaves that drift outwards, in a ring of flames.
class FireExplosion : public DynamiteExplosion {
public:
    using DynamiteExplosion::DynamiteExplosion;

    void startAnimation() override;
};

/// The super bomb's: the widest cluster, under two fountains of fire.
class SuperBombExplosion : public DynamiteExplosion {
public:
    using DynamiteExplosion::DynamiteExplosion;

    void startAnimation() override;
};
