// Setting bombs off, and the bonuses that act on the world.

#include <box2d/b2_world.h>

#include <algorithm>

#include "core/NotificationCenter.h"
#include "gameplay/world/GameWorldLayer.h"
#include "metagame/progress/GameProgress.h"
#include "physics/bodies/Beam.h"
#include "physics/bombs/Bomb.h"
#include "physics/bombs/ShrapnelBody.h"
#include "physics/explosions/DynamiteExplosion.h"
#include "physics/explosions/FreezeExplosion.h"
#include "physics/explosions/LaserExplosion.h"
#include "physics/explosions/VacuumExplosion.h"
#include "physics/objects/ScriptBodyAnimated.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "shell/services/StatisticsManager.h"

using enum eBombTypes;

namespace {

// Names the scheduled call that each step of the chain books for the next one.
constexpr std::string_view kChain = "chain";
// The pause before the first bomb of a chain and after each bomb that is not a Freeze; after a
// Freeze the chain waits kFreezeSeconds instead.
constexpr float kFuseSeconds = 0.1f;
constexpr float kFreezeSeconds = 0.5f;
constexpr int kSuperBombScore = 1000;
/// Seconds of flight by which a projectile starts clear of the bomb.
constexpr float kShrapnelHeadStart = 0.05f;

constexpr std::string_view kEarthquake = "earthquake";
// Counted down to zero: nine swings, then a tenth call that stops the shaking.
constexpr int kEarthquakeSteps = 9;
constexpr float kEarthquakeStepSeconds = 0.1f;
constexpr float kEarthquakeSpeed = 2;

// Treats the beam that carries the bomb; makeDestractionByBomb deals with the surroundings.
// Shrapnel and Laser run their slice wave first and then destroy the beam like the types under
// default.
void treatOwnBeam(Bomb& bomb, Beam& beam) {
    switch (bomb.getBombType()) {
        case Vacuum: return beam.removeBodyAndSprite();
        case Fire:
        case BarrelFire: return beam.startBurn();
        case Freeze: return beam.makeFrozen();
        case Super: return beam.startErosion();
        case Shrapnel:
        case Laser: bomb.realizeSliceWave(); [[fallthrough]];
        default: beam.destroyBeamByBomb(bomb);
    }
}

}  // namespace

// Until then collisions harm nothing, so a building may settle.
void GameWorldLayer::startDamage() {
    // Both explode() and the earthquake come here; b2World holds a single listener pointer, so a
    // repeated call sets the same one again.
    world_->SetContactListener(&contactListener_);
}

// Starts the chain and returns at once; the bombs go off one by one from scheduled calls. False
// means that nothing was started, because a chain is running or no bomb is left.
bool GameWorldLayer::explode() {
    if (exploding_) return false;
    // Settled first: a free bomb in the hand is taken away, and the chain must not start on none.
    resetCurrentlyOperatedBombIfNeeded();
    if (bombs_.empty()) return false;

    // Analysis stays stopped during the chain; makeOneExplosion starts it again after the last
    // bomb.
    rules_->stopAnalyzing();
    startDamage();
    exploding_ = true;
    stopWaitingForKeepOnControl();  // a resting finger must not add a bomb to a running chain
    // Ice first, so that the other bombs meet brittle beams; among themselves, the last placed goes first.
    const auto others =
        std::ranges::stable_partition(bombs_, [](const Bomb* bomb) { return bomb->getBombType() == Freeze; });
    // Here others begins where the Freeze bombs end. Bombs placed as F1, P1, F2, P2 stand as F1,
    // F2, P1, P2 after the partition and as F2, F1, P1, P2 after the reversal.
    std::reverse(bombs_.begin(), others.begin());
    scheduleOnce(
        kChain, [this] { makeOneExplosion(); }, kFuseSeconds);
    return true;
}

// Takes the front bomb and books the next step. The list must not be empty: explode() checks that
// before the first step, and a further one is booked only while bombs remain.
void GameWorldLayer::makeOneExplosion() {
    // Held in a local handle because the bomb is still asked for its type after it has left the
    // list.
    const engine::Retained<Bomb> bomb = bombs_.front();
    // A bomb whose beam an earlier blast has destroyed makes no explosion, but it still leaves the
    // list so that the chain goes on.
    if (bomb->getBeam() && !bomb->getBeam()->getIsDestroyed()) makeExplosionByBomb(bomb);
    bomb->removeSprite();
    bombs_.erase(bombs_.begin());

    if (bombs_.empty()) {
        exploding_ = false;
        return rules_->startAnalyzing();
    }
    scheduleOnce(
        kChain, [this] { makeAnotherExplosion(); }, bomb->getBombType() == Freeze ? kFreezeSeconds : kFuseSeconds);
}

void GameWorldLayer::makeAnotherExplosion() {
    scheduleOnce(
        kChain, [this] { makeOneExplosion(); }, 0);
}

ExplosionAnimator* GameWorldLayer::explosionAnimationForBomb(const Bomb& bomb) const {
    // Bound by position, so the order of the fields in effects_ matters here.
    const auto [explosions, glowingExplosions, particles, glowingParticles] = effects_;
    switch (bomb.getBombType()) {
        case Powerful: return DynamitePowerfullExplosion::createWithSpriteBatchNode(explosions, glowingParticles);
        case Vacuum: return VacuumExplosion::createWithBatchNodes(explosions, glowingParticles);
        case Fire:
        case BarrelFire: return FireExplosion::createWithBatchNodes(glowingExplosions, glowingParticles);
        case Freeze: return FreezeExplosion::createWithSpriteBatchNode(explosions, glowingParticles, particles);
        case Laser: return LaserExplosion::createWithSpriteBatchNode(explosions, glowingParticles);
        case Super: return SuperBombExplosion::createWithSpriteBatchNode(explosions, glowingParticles);
        // Types without a case of their own, Shrapnel among them, get the dynamite animation.
        default: return DynamiteExplosion::createWithSpriteBatchNode(explosions, glowingParticles);
    }
}

// Builds and starts the animation; the damage itself is done in the selector, when the animation
// calls it. The bomb and the selector are therefore set before startAnimation().
void GameWorldLayer::makeExplosionByBomb(Bomb* bomb) {
    if (bomb->getBombType() == Super) {
        engine::postNotification(notifications::kSuperBombEarthquake);
        gameObjectIsDestroyed(kSuperBombScore, bomb->getPosition());
        if (const GameProgress* progress = GameProgress::sharedProgress(); !progress->isTutorialLevel())
            StatisticsManager::bonuseUse(progress->currentPlayingChapterNumber, progress->currentPlayingLevelNumber,
                                         eBonusTypes::SuperBomb);
    }
    ExplosionAnimator* animation = explosionAnimationForBomb(*bomb);
    animation->setPosition(bomb->getPosition());
    animation->setScale(PlatformParams::PHYSIC_SKINS_Scale());
    animation->setBomb(bomb);
    animation->setExplodeSelector([this](Bomb& exploded) { makeDestractionByBomb(exploded); });
    animation->setRotation(bomb->getRotation());
    addChild(animation);
    animation->startAnimation();
    bomb->playExplosionSoundEffect();
}

void GameWorldLayer::makeExplosionWithBombTypeInPoint(eBombTypes type, b2Vec2 position) {
    // This bomb never enters bombs_ and takes nothing from the player's stock, so neither the
    // chain nor the touches meet it.
    Bomb* bomb = Bomb::bombWithParams(bombsBatch_, type, areBombsUpgraded(), position);
    makeExplosionByBomb(bomb);
    bomb->remove();
}

void GameWorldLayer::makeDestractionByBomb(Bomb& bomb) {
    if (Beam* beam = bomb.getBeam(); beam && beam->getBody()) {
        treatOwnBeam(bomb, *beam);
        // Frees the beam: findBeamUnderTouchLocation passes over beams that still hold another
        // bomb.
        beam->setPlacedBomb(nullptr);
    }
    // Shrapnel harms through its projectiles and Laser through the slice wave run above, so
    // neither asks the world. For other types the bomb is the query callback, and Box2D reports to
    // it the fixtures found around the wave's box.
    if (bomb.getBombType() == Shrapnel)
        generateFragmentsOfShrapnelBomb(bomb);
    else if (bomb.getBombType() != Laser)
        world_->QueryAABB(&bomb, bomb.getExplosionWaveBoundingBox());
}

void GameWorldLayer::generateFragmentsOfShrapnelBomb(const Bomb& bomb) {
    const b2Vec2 forwards = bomb.getBombParameters().maxLinearSpeed * bomb.getDirection();
    // Two projectiles leave in opposite directions. With a unit direction and a maxLinearSpeed of
    // 20, each starts 20 * 0.05 = 1 unit from the bomb. If the first cannot be made, the second is
    // not tried.
    for (const b2Vec2 velocity : {forwards, -forwards})
        if (!createShrapnel(bomb.getAbsolutPhysicsPosition() + kShrapnelHeadStart * velocity, bomb.getRotation(),
                            velocity))
            return;
}

ShrapnelBody* GameWorldLayer::createShrapnel(b2Vec2 position, float degrees, b2Vec2 velocity) {
    ShrapnelBody* projectile = ShrapnelBody::create(world_.get(), objectsBatch_, effects_.additiveParticles);
    if (!projectile) return nullptr;
    // The id 0 cannot be mistaken for a level object, since findBodyWithID does not search
    // dyingFragments_.
    place(*projectile, position, degrees, 0);
    projectile->getBody()->SetLinearVelocity(velocity);
    dyingFragments_.emplace_back(projectile);
    return projectile;
}

void GameWorldLayer::startEarthQuakeToPhysicWorld() {
    startDamage();
    rules_->startAnalyzing();
    earthquakeStepsLeft_ = kEarthquakeSteps;
    schedule(
        kEarthquake, [this](float dt) { updateEarthQuakeToPhysicWorld(dt); }, kEarthquakeStepSeconds);
}

void GameWorldLayer::updateEarthQuakeToPhysicWorld(float dt) {
    const bool over = earthquakeStepsLeft_ == 0;
    // The count runs 9, 8, ... 1, so the speed goes -2, +2, ... -2; at 0 the swing is ignored and
    // the speed is 0.
    const float swing = earthquakeStepsLeft_ % 2 ? -kEarthquakeSpeed : kEarthquakeSpeed;
    const float speed = over ? 0 : swing;
    // The same shift as the bodies make in one step, turned into screen units: 2 * 0.1 = 0.2
    // physics units times the ratio.
    const engine::Vec2 offset{speed * kEarthquakeStepSeconds * PlatformParams::PTM_Ratio_Current(), 0};
    engine::postNotification(notifications::kEarthquakeBonusScroll, {{"offset", offset}, {"delay", dt}});

    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            body->SetAwake(true);
        } else {
            // The type comes before the velocity because Box2D ignores a velocity set on a static
            // body. The last call turns these bodies static, which ends their motion.
            body->SetType(over ? b2_staticBody : b2_kinematicBody);
            body->SetLinearVelocity({speed, 0});
        }
    }
    if (over) unschedule(kEarthquake);
    --earthquakeStepsLeft_;
}

void GameWorldLayer::applyShieldsOnReporters() {
    for (Body* body : otherBodies_) {
        auto* person = dynamic_cast<ScriptBodyAnimated*>(body);
        if (person && person->getScriptObjectType() == eScriptObjectType::Girl) person->applyShield();
    }
}

void GameWorldLayer::applyBombUpgradeToPlacedBombs() {
    // Bombs placed later need no such call, as they are created with areBombsUpgraded().
    for (Bomb* bomb : bombs_) bomb->makeUpgraded();
}
