/*
 * Shows a script object by a skeleton and chooses its animation and voice from its type, its
 * movement and nearby bombs. Each update first lets people react, then moves the skeleton to the
 * body, then advances the dying steps inherited from ScriptBody. The name of the running animation
 * serves as the person's state, so the strings tested by shows must match those that are set.
 * applyShield turns a Girl into a ShieldedGirl, which takes her out of the tilt test and makes die
 * ignore her.
 */
#include "physics/objects/ScriptBodyAnimated.h"

#include <cmath>

#include "core/Random.h"
#include "physics/bombs/Bomb.h"
#include "platform/Files.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "skeleton/Skeleton.h"

using enum eHumanSoundType;
using Type = eScriptObjectType;

namespace {

// 60 degrees, to either side.
constexpr float kFatalTilt = engine::kPi / 3;
constexpr float kMovingSpeed = 0.1f;
constexpr float kJoltSeconds = 0.3f;
constexpr float kFrighteningSquaredDistance = 3;
constexpr float kDeathSeconds = 1;
constexpr float kShortestProtestDelay = 10;

}  // namespace

ScriptBodyAnimated::~ScriptBodyAnimated() {
    // The spine node holds the skeleton as a child too, so dropping skeleton_ alone would leave it
    // in the scene.
    removeSkeleton();
}

bool ScriptBodyAnimated::isAnimatedObject(const std::string& name) {
    return engine::files::exists(pathToSpineAnimationFromName(name));
}

std::string ScriptBodyAnimated::pathToSpineAnimationFromName(const std::string& name) {
    return ResourcesManager::getPathToSpineAnimation(name);
}

bool ScriptBodyAnimated::initWithName(const std::string& name, bool flipX) {
    // The order matters: the traits give the body its material, and they also decide which
    // animation the skeleton starts with.
    return applyParamsAccordingToObjectName(name) && createBodyWithParameters(name, b2_dynamicBody, flipX) &&
           createSpineAnimationWithParameters(name, PlatformParams::PHYSIC_SKINS_Scale(), flipX);
}

bool ScriptBodyAnimated::applyParamsAccordingToObjectName(const std::string& name) {
    if (!ScriptBody::applyParamsAccordingToObjectName(name)) return false;
    // A random unit of 0.5 gives 15, so people made at the same moment do not all begin to protest
    // together.
    protestDelay_ = kShortestProtestDelay * (1 + engine::randomUnit());
    return true;
}

bool ScriptBodyAnimated::createSpineAnimationWithParameters(const std::string& name, float scale, bool flipX) {
    skeleton_ =
        engine::Skeleton::create(pathToSpineAnimationFromName(name),
                                 ResourcesManager::sharedManager()->getGameObjectsAnimatedLocationSpecificAtlasPath());
    if (!skeleton_) return false;
    setSpriteFrameName(name);
    skeleton_->setAnimation(isUnshieldedPerson() ? "idle_stand" : "idle", true);
    skeleton_->setScale(PlatformParams::GAME_WORLD_SKELETON_SCALE() * scale);
    skeleton_->setFlipX(flipX);
    stage_.spineNode->addChild(skeleton_);
    return true;
}

bool ScriptBodyAnimated::isUnshieldedPerson() const {
    return traits_.type == Type::Man || traits_.type == Type::Girl;
}

bool ScriptBodyAnimated::shows(std::string_view animation) const {
    return skeleton_->getAnimationName() == animation;
}

void ScriptBodyAnimated::act(std::string_view animation, bool loop, eHumanSoundType sound) {
    skeleton_->setAnimation(animation, loop);
    playHumanSound(sound);
}

void ScriptBodyAnimated::playHumanSound(eHumanSoundType sound) {
    SoundManager* sounds = SoundManager::sharedManger();
    // voice_ keeps the id of this person's latest sound, so stopping it leaves other people's
    // voices alone. Anyone who is not a Man gets the reporter's sounds.
    sounds->stopSoundWithID(voice_);
    voice_ = traits_.type == Type::Man ? sounds->playProtestHumanSoundWithType(sound)
                                       : sounds->playReporterHumanSoundWithType(sound);
}

void ScriptBodyAnimated::synchronize() {
    skeleton_->setPosition(getScreenPosition());
    skeleton_->setRotation(getDegressAngle());
}

void ScriptBodyAnimated::update(float dt) {
    if (destroyed_) return;
    if (traits_.type == Type::ShieldedGirl) {
        updateShieldedGirl(feelsJolt(dt));
    } else if (isUnshieldedPerson()) {
        // die removes the body, so the update must end here, before the lines below use it.
        if (std::abs(getRadiansAngle()) > kFatalTilt) return die();
        updatePerson(feelsJolt(dt));
    }
    if (getBody()->IsAwake()) synchronize();
    updateDying(dt);
}

bool ScriptBodyAnimated::feelsJolt(float dt) const {
    static float movingTime = 0;  // one timer for everybody
    // Each axis is compared by itself: a velocity of (0.08, 0.08) counts as still, though its
    // length is about 0.11.
    const b2Vec2 speed = b2Abs(getBody()->GetLinearVelocity());
    movingTime = speed.x >= kMovingSpeed || speed.y >= kMovingSpeed ? movingTime + dt : 0;
    if (movingTime < kJoltSeconds) return false;
    movingTime = 0;
    return true;
}

void ScriptBodyAnimated::updatePerson(bool jolted) {
    // Taken before any animation is changed below, so it speaks of the one that was running when
    // the update began.
    const bool played = skeleton_->getAnimationTime() >= skeleton_->getAnimationDuration();
    if (shows("idle_stand")) {
        if (skeleton_->getAnimationTime() > protestDelay_) act("idle_protest", true, Strike);
    } else if (played && !(jolted && shows("idle_protest"))) {
        skeleton_->setAnimation("idle_stand", true);
    }
    // Fright that is still running is not restarted. If it has just run through, the branch above
    // has already put the person back to standing, so a jolt starts it again with a new cry.
    if (jolted && !shows("afraid_critical")) act("afraid_critical", true, Cry);
}

void ScriptBodyAnimated::updateShieldedGirl(bool jolted) {
    // True on the first update after applyShield, when she still shows an animation from before
    // the shield; the idle one is queued behind the start.
    if (!skeleton_->getAnimationName().starts_with("shield_")) {
        act("shield_start", false, Shield);
        skeleton_->addAnimation("shield_idle", true);
    } else if (jolted && !shows("shield_protect")) {
        act("shield_protect", false, Cry);
    }
}

void ScriptBodyAnimated::analyzeHumanAfraidAboutNearBomb(const Bomb& bomb) {
    if (destroyed_ || !isUnshieldedPerson() || !bomb.getBeam() || !bomb.getBombChangedPositionFlag()) return;
    // Both sides are squared, so the fright reaches about 1.73 world units.
    if (b2DistanceSquared(bomb.getAbsolutPhysicsPosition(), getB2Vec2Position()) > kFrighteningSquaredDistance) return;
    if (!shows("afraid") && !shows("afraid_critical")) act("afraid", false, Fear);
}

void ScriptBodyAnimated::applyShield() {
    if (destroyed_) return;
    setAnalyzeCollisionForIt(false);
    // A girl already shielded stops here as well, so a second call does not build her another
    // body.
    if (traits_.type != Type::Girl) return;

    traits_.type = Type::ShieldedGirl;
    // Her place is saved before the shield body is made and given to that body afterwards. Her
    // joints go first, since a joint must be removed before its bodies.
    const b2Vec2 position = getB2Vec2Position();
    removeAssignedJoints();
    // Without a body she could never be judged or removed.
    if (!createBodyWithParameters("interactive_girl_shield", b2_dynamicBody, false)) return removeBodyAndSprite();
    setB2Vec2Position(position);
    setActiveBody(true);
}

void ScriptBodyAnimated::applyNotCriticalDemage() {
    if (!destroyed_ && traits_.type == Type::Decor && !shows("idle_dam")) skeleton_->setAnimation("idle_dam", true);
}

void ScriptBodyAnimated::moveBehindTheLiving() {
    stage_.dyingSpineNode->addChild(skeleton_);
}

void ScriptBodyAnimated::die() {
    if (traits_.type == Type::ShieldedGirl) return;
    ScriptBody::die();

    if (isUnshieldedPerson()) act("death", false, Die);
    if (traits_.type == Type::BonusBox) skeleton_->setAnimation("death", false);
    // The death animation plays upright. update returns early from now on, so synchronize does not
    // tilt the skeleton again.
    if (shows("death")) skeleton_->setRotation(0);
    skeleton_->scheduleOnce(
        "remove", [this] { removeBodyAndSprite(); }, kDeathSeconds);
}

void ScriptBodyAnimated::removeBodyAndSprite() {
    ScriptBody::removeBodyAndSprite();
    removeSkeleton();
}

void ScriptBodyAnimated::removeSkeleton() {
    // Runs both after a death and from the destructor, so the second call must find null and do
    // nothing.
    if (skeleton_) skeleton_->removeFromParent();
    skeleton_ = nullptr;
}
