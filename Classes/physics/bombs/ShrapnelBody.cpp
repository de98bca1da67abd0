/*
 * Builds a projectile from a named shape and picture, hangs a smoke trail on it and runs it until
 * it dies. Creation goes body, sprite, trail, then a first synchronize, and each later synchronize
 * moves the trail along with the body. Dying stops the trail and lets it go.
 */
#include "physics/bombs/ShrapnelBody.h"

#include "shell/PlatformParams.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

namespace {

constexpr const char* kName = "shrapnel_fragment";
// Squared, so it stands for a speed of about 0.14.
constexpr float kRestingSquaredSpeed = 0.02f;
constexpr ParticleEffect kTrail{eCachedFilesDictionariesKeys::ShrapnelEffect, "flinders_smoke.png", 16};

}  // namespace

ShrapnelBody::~ShrapnelBody() = default;

ShrapnelBody* ShrapnelBody::create(b2World* world, SpriteBatchNodeEXT* batch, engine::ParticleBatchNode* particles) {
    auto* projectile = engine::make<ShrapnelBody>(world, batch);
    projectile->setMaterialType(eMaterialTypes::Shrapnel);
    projectile->particlesBatch_ = particles;
    // The sprite is only tried once the body exists; if either fails, what was made is removed and
    // the caller gets null.
    if (!projectile->createShrapnelBody() || !projectile->createShrapnelSprite()) {
        projectile->removeBodyAndSprite();
        return nullptr;
    }
    // Must follow the sprite, whose position is the trail's starting point.
    projectile->createShrapnelParticle();
    projectile->synchronize();
    projectile->setShouldDie(true);
    return projectile;
}

bool ShrapnelBody::createShrapnelBody() {
    if (!createBodyWithParameters(kName, b2_dynamicBody, false)) return false;
    getBody()->SetBullet(true);
    setActiveBody(true);
    return true;
}

bool ShrapnelBody::createShrapnelSprite() {
    return createSpriteWithParameters(kName, PlatformParams::PHYSIC_SKINS_Scale(), false, false);
}

void ShrapnelBody::createShrapnelParticle() {
    trail_ = createParticle(kTrail, particlesBatch_, getSprite()->getPosition());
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
    // Null after death, or when the effect could not be made.
    if (trail_) trail_->setPosition(getScreenPosition());
}

void ShrapnelBody::die() {
    PolygonBody::die();
    if (trail_) trail_->stopSystem();
    trail_ = nullptr;
}
