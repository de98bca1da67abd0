#include "physics/explosions/LaserExplosion.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "physics/bombs/Bomb.h"
#include "scene/Sprite.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

using namespace engine::actions;

namespace {

constexpr float kFinalMinPixels = 32;  // the tile once swelled, glow included; its solid beam is 10 of its 24 rows

/// How much thicker than drawn the beam must be to stay that tall on the screen.
float thicknessToReadOnScreen(const engine::Sprite* line) {
    const engine::Affine toScreen = line->getParent()->nodeToWorldTransform();
    const float pixelsPerPoint = std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    const float drawn = 2 * line->getScaleY() * line->getContentSize().height * pixelsPerPoint;
    return drawn > 0 ? std::max(1.0f, kFinalMinPixels / drawn) : 1.0f;
}

}  // namespace

void LaserExplosion::startAnimation() {
    constexpr float kSeconds = 0.5f;
    const float reach = bomb_->getBombParameters().waveRadius * PlatformParams::PTM_Ratio_Current();
    const b2Vec2 direction = bomb_->getDirection();

    engine::Sprite* line = addSprite("laser_tile.png", batches_.sprites);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setRotation(getRotation());
    // As long as the cut, on every screen; only its thickness is kept readable on a small one.
    line->setScale(getScale());
    const float thickness = getScale() * thicknessToReadOnScreen(line);
    line->setScaleY(thickness);
    if (line->getFrame())
        line->runAction(
            sequence({scaleTo(kSeconds, 2 * reach / line->getContentSize().width, 2 * thickness), removeSelf()}));

    for (const float way : {reach, -reach}) {
        if (ParticleSystemQuadScale* sparks =
                addParticleAnimation({eCachedFilesDictionariesKeys::LaserExplosion, "laser.png", 15}))
            sparks->runAction(sequence(
                {moveTo(kSeconds, getPosition() + engine::Vec2{direction.x, direction.y} * way), removeSelf()}));
    }
    explodeAfter(0.2f);
}
