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
    engine::Retained<ParticleSystemQuadScale> trail_;
};
