/*
 * Stretches a sprite along the bomb's axis while two spark emitters race to its ends, and sets the
 * blast on its own timer. The factory only builds the object; startAnimation needs the bomb to be
 * set first, because reach and angle come from it.
 */
#include "physics/explosions/LaserExplosion.h"

#include <cmath>

#include "actions/Actions.h"
#include "core/Geometry.h"
#include "physics/bombs/Bomb.h"
#include "scene/Sprite.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

using namespace engine::actions;

LaserExplosion* LaserExplosion::createWithSpriteBatchNode(engine::SpriteBatchNode* spriteBatch,
                                                          engine::ParticleBatchNode* additiveBatch) {
    return createWithBatches<LaserExplosion>(spriteBatch, additiveBatch);
}

void LaserExplosion::startAnimation() {
    constexpr float kSeconds = 0.5f;
    if (!getSpriteBatchNode()) return;
    const float reach = getBomb()->getBombParameters().waveRadius * PlatformParams::PTM_Ratio_Current();
    const float angle = engine::toRadians(getBomb()->getRotation());
    // Sprite rotation is clockwise in degrees, hence the minus on the sine: at 90 degrees the way
    // is (0, -reach), straight down.
    const engine::Vec2 way = engine::Vec2{std::cos(angle), -std::sin(angle)} * reach;

    engine::Sprite* line = addSprite("laser_tile.png");
    line->setRotation(getRotation());
    line->setScale(getScale());
    line->setAnchorPoint({0.5f, 0});
    // Its length is the cut's on every screen: a length over the skin scale as well would miss it.
    // A missing picture has no width to scale by.
    if (const float width = line->getContentSize().width; width > 0)
        line->runAction(sequence({scaleTo(kSeconds, 2 * reach / width, 2 * getScale()), endOfShow(line)}));

    for (const engine::Vec2 end : {getPosition() + way, getPosition() - way}) {
        if (ParticleSystemQuadScale* sparks =
                addParticleAnimation({eCachedFilesDictionariesKeys::LaserExplosion, "laser.png", 15}))
            sparks->runAction(sequence({moveTo(kSeconds, end), removeSelf()}));
    }
    // The blast comes at 0.2 seconds, while the line and the sparks go on moving until 0.5.
    explodeAfter(0.2f, [this] { explodeCallBack(); });
}
