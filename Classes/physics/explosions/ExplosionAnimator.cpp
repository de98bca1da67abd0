#include "physics/explosions/ExplosionAnimator.h"

#include "core/Random.h"
#include "physics/bombs/Bomb.h"
#include "physics/explosions/DynamiteExplosion.h"
#include "physics/explosions/FreezeExplosion.h"
#include "physics/explosions/LaserExplosion.h"
#include "physics/explosions/VacuumExplosion.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "shell/PlatformParams.h"

ExplosionAnimator::ExplosionAnimator(const Batches& batches, Bomb* bomb, ExplodeSelector explode)
    : batches_(batches), bomb_(bomb), explode_(std::move(explode)) {
    setPosition(bomb->getPosition());
    setRotation(bomb->getRotation());
    setScale(PlatformParams::PHYSIC_SKINS_Scale());
}

ExplosionAnimator::~ExplosionAnimator() = default;

ExplosionAnimator* ExplosionAnimator::createForBomb(const Batches& batches, Bomb* bomb, ExplodeSelector explode) {
    using engine::make;
    switch (bomb->getBombType()) {
        case eBombTypes::Powerful: return make<DynamitePowerfullExplosion>(batches, bomb, std::move(explode));
        case eBombTypes::Vacuum: return make<VacuumExplosion>(batches, bomb, std::move(explode));
        case eBombTypes::Fire:
        case eBombTypes::BarrelFire: return make<FireExplosion>(batches, bomb, std::move(explode));
        case eBombTypes::Freeze: return make<FreezeExplosion>(batches, bomb, std::move(explode));
        case eBombTypes::Laser: return make<LaserExplosion>(batches, bomb, std::move(explode));
        case eBombTypes::Super: return make<SuperBombExplosion>(batches, bomb, std::move(explode));
        default: return make<DynamiteExplosion>(batches, bomb, std::move(explode));
    }
}

void ExplosionAnimator::explodeCallBack() {
    const engine::Retained<Bomb> bomb = std::move(bomb_);
    explode_(*bomb);
}

void ExplosionAnimator::explodeAfter(float seconds) {
    scheduleOnce(
        "explode", [this] { explodeCallBack(); }, seconds);
}

ParticleSystemQuadScale* ExplosionAnimator::addParticleAnimation(const ParticleEffect& effect, bool additive) const {
    return createParticle(effect, additive ? batches_.additiveParticles : batches_.particles, getPosition());
}

engine::Sprite* ExplosionAnimator::addSprite(std::string_view frameName, engine::SpriteBatchNode* batch) const {
    auto* sprite = engine::make<engine::Sprite>(frameName);
    sprite->setPosition(getPosition());
    batch->addChild(sprite);
    return sprite;
}

engine::Vec2 ExplosionAnimator::randomOffset(float reach) {
    return engine::Vec2{engine::randomSigned(), engine::randomSigned()} * (reach * PlatformParams::PTM_Ratio_Current());
}
