#pragma once

#include "physics/CreateParticle.h"
#include "physics/bodies/PolygonBody.h"

/// A heavy projectile of the shrapnel bomb. It trails smoke, and fades where it comes to rest.
class ShrapnelBody : public PolygonBody, public CreateParticle {
public:
    using PolygonBody::PolygonBody;
    ~ShrapnelBody() override;

    /// Active at once; null without its picture or shape.
    static ShrapnelBody* create(b2World* world, SpriteBatchNodeEXT* batch, engine::ParticleBatchNode* particles);

    /// Its smoke trail; null once it has died.
    ParticleSystemQuadScale* getParticle() const { return trail_; }

    void update(float dt) override;
    void synchronize() override;
    void die() override;

private:
    /// Active at once, and a bullet: it is small and fast enough to pass through a beam between two steps.
    bool createShrapnelBody();
    bool createShrapnelSprite();
    /// The smoke trail; none without its definition.
    void createShrapnelParticle();

    engine::ParticleBatchNode* particlesBatch_ = nullptr;  // the world layer's, which outlives its projectiles
    engine::Retained<ParticleSystemQuadScale> trail_;
};
