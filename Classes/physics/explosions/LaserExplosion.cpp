#include "physics/explosions/LaserExplosion.h"

#include "actions/Actions.h"
#include "physics/bombs/Bomb.h"
#include "scene/Sprite.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

using namespace engine::actions;

void LaserExplosion::startAnimation() {
    constexpr float kSeconds = 0.5f;
    const float reach = bomb_->getBombParameters().waveRadius * PlatformParams::PTM_Ratio_Current();
    const b2Vec2 direction = bomb_->getDirection();

    engine::Sprite* line = addSprite("laser_tile.png", batches_.sprites);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setRotation(getRotation());
    line->setScale(getScale());
    // As long as the cut, on every screen.
    if (line->getFrame())
        line->runAction(
            sequence({scaleTo(kSeconds, 2 * reach / line->getContentSize().width, 2 * getScale()), removeSelf()}));

    for (const float way : {reach, -reach}) {
        if (ParticleSystemQuadScale* sparks =
                addParticleAnimation({eCachedFilesDictionariesKeys::LaserExplosion, "laser.png", 15}))
            sparks->runAction(sequence(
                {moveTo(kSeconds, getPosition() + engine::Vec2{direction.x, direction.y} * way), removeSelf()}));
    }
    explodeAfter(0.2f);
}
