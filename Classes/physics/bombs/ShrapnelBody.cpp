#include "physics/bombs/ShrapnelBody.h"

#include "toolkit/render/ParticleSystemQuadScale.h"

namespace {

constexpr float kRestingSquaredSpeed = 0.02f;
constexpr ParticleEffect kTrail{eCachedFilesDictionariesKeys::ShrapnelEffect, "flinders_smoke.png", 16};

}  // namespace

ShrapnelBody::~ShrapnelBody() = default;

ShrapnelBody* ShrapnelBody::create(b2World* world, SpriteBatchNodeEXT* batch, engine::ParticleBatchNode* particles) {
    auto* projectile = engine::make<ShrapnelBody>(world, batch);
    projectile->setMaterialType(eMaterialTypes::Shrapnel);
    if (!projectile->initWithBodyParameters("shrapnel_fragment", b2_dynamicBody, false, false)) return nullptr;
    projectile->getBody()->SetBullet(true);
    projectile->setActiveBody(true);
    projectile->setShouldDie(true);
    projectile->trail_ = createParticle(kTrail, particles);
    return projectile;
}

void ShrapnelBody::update(float dt) {
    if (destroyed_) return;
    Body::update(dt);  // NOLINT(bugprone-parent-virtual-call): it rests and dies by its own rule
    if (getIsDying())
        die();
    else
        settle(dt, kRestingSquaredSpeed);
}

void ShrapnelBody::synchronize() {
    PolygonBody::synchronize();
    if (trail_) trail_->setPosition(getScreenPosition());
}

void ShrapnelBody::die() {
    PolygonBody::die();
    if (trail_) trail_->stopSystem();
    trail_ = nullptr;
}
