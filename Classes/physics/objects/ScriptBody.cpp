/*
 * Turns the impulses that a script object receives into sounds, visible damage and finally death.
 * operateCollision sorts a hit by the material's limits and passes it to applyNotCriticalDemage
 * and applyCriticalDamage. Decor then goes through shouldDie_ and dying_, which update advances,
 * while other types go straight to die. Once destroyed_ is set, the updates and the damage calls
 * return at once, as the body is gone.
 */
#include "physics/objects/ScriptBody.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "physics/contacts/ContactResult.h"
#include "physics/objects/ScriptBodyAnimated.h"
#include "shell/PlatformParams.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

using namespace engine::actions;

namespace {

// Squared, so it stands for a speed of about 0.45.
constexpr float kRestingSquaredSpeed = 0.2f;
constexpr float kVanishSeconds = 0.5f;
constexpr ParticleEffect kSmoke{eCachedFilesDictionariesKeys::DestructionSmoke, "destraction_smoke.png", 21};

}  // namespace

ScriptBody* ScriptBody::scriptBodyWithParams(const std::string& name, b2World* world, const Stage& stage,
                                             ScriptBodyActionDelegate* delegate, bool flipX) {
    ScriptBody* object = ScriptBodyAnimated::isAnimatedObject(name) ? engine::make<ScriptBodyAnimated>(world, stage)
                                                                    : engine::make<ScriptBody>(world, stage);
    // The delegate is set before anything can fail, and initWithName is virtual, so an animated
    // object builds its skeleton through the same call.
    object->actionDelegate_ = delegate;
    return object->initWithName(name, flipX) ? object : nullptr;
}

bool ScriptBody::initWithName(const std::string& name, bool flipX) {
    // The name is looked up first because the body needs the material found there; a failed lookup
    // stops before any body is made.
    return applyParamsAccordingToObjectName(name) && initWithBodyParameters(name, b2_dynamicBody, false, flipX);
}

bool ScriptBody::applyParamsAccordingToObjectName(const std::string& name) {
    const auto traits = scriptBodyParametersFromObjectName(name);
    // An object of no known kind is left out: it would have no material to make its body of.
    if (!traits) {
        engine::logError("Can't determine material and type of script object - %s", name.c_str());
        return false;
    }
    traits_ = *traits;
    setMaterialType(traits->material);
    setScoresForDestroyingIt(traits->score);
    return true;
}

bool ScriptBody::isExceedesDestroyOrHitSoundImpulsesLimit(float impulse) const {
    return !destroyed_ && impulse >= getMaterialParameters().hitSoundImpulseLimit;
}

bool ScriptBody::isExceedesDestroyLimit(float impulse) const {
    return !destroyed_ && impulse >= getMaterialParameters().destroyImpulseLimit;
}

bool ScriptBody::operateCollision(const ContactResult& result) {
    if (!getBody()) return false;
    // With a damage limit of 10 and a destroy limit of 30, an impulse of 5 only sounds, 10 shows
    // damage, and 30 shows damage and destroys.
    if (result.deltaImpulse < getMaterialParameters().damageImpulseLimit) {
        playSoundWithType(ePhysicSoundTypes::Hit);
        return true;
    }
    applyNotCriticalDemage();
    if (isExceedesDestroyLimit(result.deltaImpulse))
        applyCriticalDamage();
    else
        playSoundWithType(ePhysicSoundTypes::Damage);
    return true;
}

void ScriptBody::applyNotCriticalDemage() {
    // destroyed_ is tested first, so the exchange marks the damage as shown only when the sprite
    // really is swapped; later hits keep that sprite.
    if (destroyed_ || std::exchange(damageShown_, true)) return;
    createSpriteWithParameters(getSpriteFrameName() + "_dam", PlatformParams::PHYSIC_SKINS_Scale(), false,
                               getSprite()->isFlipX());
    getBody()->SetAwake(true);
    reorderSpriteWithJointConnections(false);
    synchronize();
    createParticle(kSmoke, stage_.additiveParticles, getScreenPosition());
}

void ScriptBody::applyCriticalDamage() {
    // Held beyond the world's side, an object gets this every tick, and would report its score every time.
    if (destroyed_ || std::exchange(criticallyDamaged_, true)) return;
    onCriticalDamage();
    removeAssignedJoints();
    if (traits_.type != eScriptObjectType::Decor) return die();

    // Decor lives on for a while from here: it takes no more part in collision analysis, and is
    // woken so that it can tumble before it comes to rest.
    setAnalyzeCollisionForIt(false);
    shouldDie_ = true;
    getBody()->SetAwake(true);
}

void ScriptBody::update(float dt) {
    if (destroyed_) return;
    Body::update(dt);
    updateDying(dt);
}

void ScriptBody::updateDying(float dt) {
    if (dying_) {
        // The body falling asleep is the sign that decor has finished dropping. As this is tested
        // before dying_ is set below, at least one more update passes between the drop and the
        // death.
        if (!getBody()->IsAwake()) die();
    } else if (shouldDie_ && comesToRest(dt, kRestingSquaredSpeed)) {
        dropThroughBodies();
        dying_ = true;
        moveBehindTheLiving();
    }
}

void ScriptBody::moveBehindTheLiving() {
    stage_.dyingBatch->addChild(getSprite(), 0);
}

void ScriptBody::executeScriptAction() {
    if (actionDelegate_) actionDelegate_->scriptBodyActionWithType(this);
    reportDestruction();
}

void ScriptBody::die() {
    // Set before the delegate runs, so that damage its action causes to this same object is
    // ignored. The body is removed only after that call, because the delegate is promised one.
    destroyed_ = true;
    removeAssignedJoints();
    executeScriptAction();
    playSoundWithType(ePhysicSoundTypes::Destruction);
    removeBody();
    // With no sprite there is nothing to fade out; ScriptBodyAnimated::die times the removal on
    // its skeleton instead.
    if (!getSprite()) return;

    const bool explodes = traits_.type == eScriptObjectType::Barrel || traits_.type == eScriptObjectType::BarrelBox;
    getSprite()->runAction(sequence(
        {explodes ? scaleTo(kVanishSeconds, 0) : fadeOut(kVanishSeconds), call([this] { removeBodyAndSprite(); })}));
}
