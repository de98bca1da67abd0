/*
 * Gives a polygon body the life of a breakable beam: it finds places for bombs, takes impacts, and
 * can break, burn, erode or freeze. Every break runs through breakInto, which replaces the beam by
 * the pieces a material-specific breaker has computed and hands its joints on to them. Burning and
 * erosion share charAndDie and end in die without pieces. Emitters that follow the beam are kept
 * in ridingParticles_, moved in update and let go before the sprite is removed.
 */
#include "physics/bodies/Beam.h"

#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "physics/bodies/ObjectName.h"
#include "physics/bodies/PolygonShape.h"
#include "physics/bombs/Bomb.h"
#include "physics/contacts/ContactResult.h"
#include "physics/fracture/GlassBreaker.h"
#include "physics/fracture/MetalBreaker.h"
#include "physics/fracture/StoneBreaker.h"
#include "physics/joints/Joint.h"
#include "render/FrameCache.h"
#include "shell/PlatformParams.h"
#include "shell/SoundManager.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

using namespace engine::actions;
using enum eMaterialTypes;

namespace {

// World units.
constexpr float kBombInset = 0.15f;
// How far outside its outline a beam still accepts a touch, which makes thin beams easier to hit.
constexpr float kTouchReach = 1;
constexpr float kAreaPerEffect = 0.2f;
/// Bombs sit on a grid far finer than a pixel, so that one spot gives one collapse on every screen.
constexpr float kBombGrid = 1.0f / 128;

/// Area over squared perimeter, at or below which a beam counts as long.
constexpr float kSlenderness = 0.035f;

constexpr float kCharSeconds = 2;
constexpr float kFrostSeconds = 1;
constexpr engine::Color3 kCharred{100, 100, 100};

// The tags differ from each other and from the flinders' 17, so that a batch never restarts one
// effect as another and stopParticlesTagged can end the frost alone.
constexpr ParticleEffect kFlames{eCachedFilesDictionariesKeys::Burning, "burn_particle.png", 18};
constexpr ParticleEffect kErosion{eCachedFilesDictionariesKeys::Erosion, "fire_particle.png", 19};
constexpr ParticleEffect kFrost{eCachedFilesDictionariesKeys::FreezingEffect, "freeze_particle.png", 20};

const char* flindersFrameOf(eMaterialTypes material) {
    switch (material) {
        case Stone: return "flinders_stone.png";
        case Glass: return "flinders_glass.png";
        case Ice: return "flinders_ice.png";
        default: return "flinders_wood.png";
    }
}

// Rounds each coordinate to the nearest 1/128: 0.3 is 38.4 steps, becomes 38 and gives 0.296875.
b2Vec2 snapped(b2Vec2 point) {
    return kBombGrid * b2Vec2(std::round(point.x / kBombGrid), std::round(point.y / kBombGrid));
}

}  // namespace

Beam::Beam(b2World* world, SpriteBatchNodeEXT* batch, FragmentCreatingProtocol* fragments)
    : PolygonBody(world, batch), fragments_(fragments) {}

Beam::~Beam() = default;

Beam* Beam::beamWithNameAndParameters(const std::string& name, b2World* world, SpriteBatchNodeEXT* batch,
                                      FragmentCreatingProtocol* fragments) {
    auto* beam = engine::make<Beam>(world, batch, fragments);
    if (!beam->initWithBodyParameters(name, b2_dynamicBody, true, false)) return nullptr;
    // Placing, breaking and burning all read the outline of a polygon.
    if (beam->getBody()->GetFixtureList()->GetType() != b2Shape::e_polygon) {
        engine::logError("%s can't be a beam: it is not a polygon", name.c_str());
        // Body and sprite exist by now, so they have to be taken away before the beam is given up.
        beam->removeBodyAndSprite();
        return nullptr;
    }
    beam->analyseIfBodyIsLong();
    // A negative margin shrinks the outline, keeping bombs off the edge; the positive one below
    // widens it for touches.
    beam->computeBombPlacingPolygon(-kBombInset);
    beam->computeTouchCapturePolygon(kTouchReach);
    return beam;
}

Beam* Beam::beamWithParameters(b2World* world, SpriteBatchNodeEXT* batch, const sPolygonBodyBrokeDef& def,
                               FragmentCreatingProtocol* fragments, const sBombParameters* bomb) {
    auto* beam = engine::make<Beam>(world, batch, fragments);
    if (!beam->initWithPolygonBrokeDef(def, bomb, true)) return nullptr;
    beam->computeBombPlacingPolygon(-kBombInset);
    return beam;
}

void Beam::computeBombPlacingPolygon(float margin) {
    bombPlacingPolygon_ = VerticesCalculations::computePolygonWithFieldFromPolygon(polygon(), margin);
}

void Beam::computeTouchCapturePolygon(float margin) {
    touchCapturePolygon_ = VerticesCalculations::computePolygonWithFieldFromPolygon(polygon(), margin);
}

void Beam::setParticleBatches(engine::ParticleBatchNode* normal, engine::ParticleBatchNode* additive) {
    normalParticles_ = normal;
    additiveParticles_ = additive;
}

// Needs a live body. The unchecked cast rests on the shape test in beamWithNameAndParameters.
const b2PolygonShape& Beam::polygon() const {
    return *static_cast<const b2PolygonShape*>(getBody()->GetFixtureList()->GetShape());
}

// Only four-cornered beams can be long. The ratio does not depend on size: 5 by 1 gives 5 / 144,
// about 0.0347, and is long, while 4 by 1 gives 4 / 100 = 0.04 and is not.
void Beam::analyseIfBodyIsLong() {
    const std::span<const b2Vec2> corners = verticesOf(polygon());
    if (corners.size() != 4) return;
    float perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        perimeter += b2Distance(corners[i], corners[(i + 1) % corners.size()]);
    long_ = getBodyArea() / (perimeter * perimeter) <= kSlenderness;
}

// Answers with a bomb's place in the body's own coordinates, or nothing when the touch is out of
// reach. A touch inside the placing polygon keeps its spot; one outside it is moved to the closest
// point of that polygon. Snapping comes last, so it applies to both.
std::optional<VerticesCalculations::ClosestPoint> Beam::containsB2Vec2(b2Vec2 worldPoint) const {
    if (!getBody() || !touchCapturePolygon_.TestPoint(getBody()->GetTransform(), worldPoint)) return std::nullopt;
    VerticesCalculations::ClosestPoint place{getBody()->GetLocalPoint(worldPoint), 0};
    if (!bombPlacingPolygon_.TestPoint(getBody()->GetTransform(), worldPoint))
        place = VerticesCalculations::findClossestPointToShape(bombPlacingPolygon_, place.point);
    place.point = snapped(place.point);
    return place;
}

std::optional<VerticesCalculations::ClosestPoint> Beam::containsScreenPoint(engine::Vec2 screenPoint) const {
    return containsB2Vec2(PlatformParams::convertToBox2D(screenPoint));
}

std::unique_ptr<AbstractBreaker> Beam::createItsBreaker() const {
    switch (getMaterialType()) {
        case Stone: return std::make_unique<StoneBreaker>();
        case Glass: return std::make_unique<GlassBreaker>();
        case Metal: return std::make_unique<MetalBreaker>();
        // Wood and ice both end here, so a frozen beam breaks the way wood does.
        default: return std::make_unique<WoodBreaker>();
    }
}

// The point is in body coordinates, like the contact point that operateCollision passes on.
void Beam::destroyBeamWithPTD(b2Vec2 point, b2Vec2 direction) {
    if (!getBody()) return;
    breakInto(createItsBreaker()->createBrokesFromPolygonAndPTD(generatePolygonBodyBrokeDef(), point, direction,
                                                                destroyParams()),
              nullptr);
}

void Beam::sliceBeamWithPTD(b2Vec2 point, b2Vec2 direction) {
    if (!getBody()) return;
    breakInto(createItsBreaker()->createBrokesOfSlicingPolygonAndPTD(generatePolygonBodyBrokeDef(), point, direction),
              nullptr);
}

void Beam::destroyBeamByBomb(const Bomb& bomb) {
    if (!getBody()) return;
    // Cleared even if the break yields no pieces, because operateCollision ignores impacts while a
    // bomb is set.
    placedBomb_ = nullptr;
    breakInto(createItsBreaker()->createBrokesFromPolygonAndPTDbyBomb(generatePolygonBodyBrokeDef(), bomb.getRelPoint(),
                                                                      destroyParams()),
              &bomb.getBombParameters());
    playSoundWithType(ePhysicSoundTypes::Destruction);
}

// Describes the joints so that they can be made again on the pieces. An end that was attached to
// this beam is left null, since its body is about to go; the other end keeps its body.
std::vector<sJointCreate> Beam::jointsCreateMassiveFromJoints() const {
    std::vector<sJointCreate> joints;
    const auto other = [this](b2Body* body) { return body == getBody() ? nullptr : body; };
    for (const Joint* joint : getJointsArray())
        joints.push_back({joint->getSpriteFrameName(), other(joint->getBodyA()), other(joint->getBodyB()),
                          joint->getB2Vec2Position(), joint->getJoint()->GetType()});
    return joints;
}

void Beam::breakInto(const AbstractBreaker::Pieces& pieces, const sBombParameters* bomb) {
    // A break that yields nothing must leave the beam whole and unflagged.
    if (pieces.empty()) return;
    // Only breaks without a bomb are reported from here.
    if (!bomb) reportDestruction();
    // The joints are copied while they and the body still exist; the next two calls take both
    // away.
    const std::vector<sJointCreate> joints = jointsCreateMassiveFromJoints();
    fragments_->removeAssignedJointsFromDestroingBody(getJointsArray());
    removeBodyAndSprite();
    for (const sPolygonBodyBrokeDef& piece : pieces)
        fragments_->createFragmentFromPolygonBodyDef(this, piece, bomb, joints);
}

// True above the lower of the damage and hit-sound limits; the destroy limit plays no part here.
bool Beam::isExceedesDestroyOrHitSoundImpulsesLimit(float impulse) const {
    const sMaterialParameters& limits = getMaterialParameters();
    return !destroyed_ && (impulse > limits.damageImpulseLimit || impulse > limits.hitSoundImpulseLimit);
}

bool Beam::isExceedesDestroyLimit(float impulse) const {
    return !destroyed_ && impulse >= getMaterialParameters().destroyImpulseLimit;
}

// Answers false only when collision analysis is switched off for this beam. Otherwise the impulse
// decides: below the damage limit there is just a hit sound, from there on the beam shows damage,
// and at the destroy limit it breaks.
bool Beam::operateCollision(const ContactResult& result) {
    if (!getAnalyzeCollisionForIt()) return false;
    if (placedBomb_ || destroyed_ || burning_) return true;
    if (result.deltaImpulse < getMaterialParameters().damageImpulseLimit) {
        playSoundWithType(ePhysicSoundTypes::Hit);
        return true;
    }
    // Stronger impacts neither mark nor break metal.
    if (getMaterialType() == Metal) return true;

    // Worked out now, because destroyBeamWithPTD may remove the body and the flinders after it
    // still need the place.
    const b2Vec2 worldPoint = getBody()->GetWorldPoint(result.point);
    // The damaged look is put on once, and never over the ice or on a fragment.
    if (!damageShown_ && !frozen_ && !isFragmentBeam()) {
        showDamage();
        createFlindersInPosition(worldPoint);
    }
    if (isExceedesDestroyLimit(result.deltaImpulse)) {
        destroyBeamWithPTD(result.point, result.destroyVelocityVec);
        playSoundWithType(ePhysicSoundTypes::Destruction);
        createFlindersInPosition(worldPoint);
    } else {
        playSoundWithType(ePhysicSoundTypes::Damage);
    }
    return true;
}

void Beam::showDamage() {
    damageShown_ = true;
    createSpriteWithParameters(getSpriteFrameName() + "_dam", PlatformParams::PHYSIC_SKINS_Scale(), true, false);
    getBody()->SetAwake(true);
    reorderSpriteWithJointConnections(false);
    synchronize();
}

// Only wood burns, so a beam that makeFrozen has turned to ice no longer catches fire.
void Beam::startBurn() {
    if (getMaterialType() != Wood || burning_ || destroyed_) return;
    reportDestruction();
    burning_ = true;
    charAndDie(kFlames, &Beam::buringProcessIsEnded);
}

// Unlike burning, erosion takes hold of any material.
void Beam::startErosion() {
    if (destroyed_ || burning_ || eroding_) return;
    eroding_ = true;
    charAndDie(kErosion, &Beam::erosionProcessIsEnded);
}

// Switches collision analysis off, so that impacts can't break the beam while it chars. The ending
// hangs on the main sprite's action and runs after two seconds; the border sprite is merely tinted
// alongside.
void Beam::charAndDie(const ParticleEffect& effect, void (Beam::*ended)()) {
    SoundManager::sharedManger()->playBurningSound();
    setAnalyzeCollisionForIt(false);
    fillWithParticles(effect, additiveParticles_);
    getBorderSprite()->runAction(tintTo(kCharSeconds, kCharred));
    getSprite()->runAction(sequence({tintTo(kCharSeconds, kCharred), call([this, ended] { (this->*ended)(); })}));
}

void Beam::buringProcessIsEnded() {
    stopAllParticles();
    die();
}

void Beam::erosionProcessIsEnded() {
    buringProcessIsEnded();
}

void Beam::makeFrozen() {
    // A destroyed beam has no body to turn to ice; on a burning or eroding one, a new sprite would cut short the
    // charring that ends it, and it would burn for ever.
    if (destroyed_ || burning_ || eroding_) return;
    fillWithParticles(kFrost, additiveParticles_);
    changeBodyMaterialTo(Ice);
    // Freezing again renews the frost particles, but picture and joints are changed the first time
    // only.
    if (!std::exchange(frozen_, true)) {
        showIce();
        freezeAllAssignedJoints();
        reorderSpriteWithJointConnections(false);
        synchronize();
    }
    // Started after showIce, so that the delay runs on the sprite that stays. It stops the frost
    // and leaves other effects alone.
    getSprite()->runAction(sequence({delay(kFrostSeconds), call([this] { stopParticlesTagged(kFrost.tag); })}));
}

// The third word of the frame name selects the matching ice picture. A fragment uses the cached
// frame as its picture, and keeps its old look if there is none.
void Beam::showIce() {
    const std::string name = "ice_beam_" + std::string(firstWord(afterWords(getSpriteFrameName(), 2)));
    if (!isFragmentBeam())
        createSpriteWithParameters(name, PlatformParams::PHYSIC_SKINS_Scale(), true, false);
    else if (engine::SpriteFrame* ice = engine::frameCache::get(name + ".png"))
        createSpriteWithPicture(ice, true);
}

void Beam::createFlindersInPosition(b2Vec2 worldPoint) const {
    createParticle({eCachedFilesDictionariesKeys::Flinders, flindersFrameOf(getMaterialType()), 17}, normalParticles_,
                   PlatformParams::convertToScreen(worldPoint));
}

// Small beams get one emitter at the body's origin, larger ones get one per corner, each at a
// random part of the way from the origin to that corner. With four corners, an area of 0.7 gives
// 3, which is too few, so there is one; an area of 1 gets four.
void Beam::fillWithParticles(const ParticleEffect& effect, engine::ParticleBatchNode* batch) {
    const auto addAt = [&](b2Vec2 point) {
        ParticleSystemQuadScale* particles = createParticle(effect, batch, getScreenPosition());
        if (!particles) return;
        // Kept in pixels relative to the beam, which is the form update feeds through the sprite's
        // transform.
        particles->setRelativePosition(engine::Vec2{point.x, point.y} * PlatformParams::PTM_Ratio_Current());
        ridingParticles_.emplace_back(particles);
    };
    const std::span<const b2Vec2> corners = verticesOf(polygon());
    if (static_cast<std::size_t>(getBodyArea() / kAreaPerEffect) < corners.size()) return addAt({0, 0});
    for (const b2Vec2 corner : corners) addAt(engine::randomUnit() * corner);
}

// Once off the list, the emitters no longer follow the beam; they stay in their batch, where
// createParticle can restart them when they have run out.
void Beam::stopAllParticles() {
    for (ParticleSystemQuadScale* particles : ridingParticles_) particles->stopSystem();
    ridingParticles_.clear();
}

void Beam::stopParticlesTagged(int tag) {
    std::erase_if(ridingParticles_, [tag](ParticleSystemQuadScale* particles) {
        if (particles->getTag() != tag) return false;
        particles->stopSystem();
        return true;
    });
}

void Beam::update(float dt) {
    PolygonBody::update(dt);
    // The emitters are children of the batch, not of the sprite, so they have to be carried along
    // each frame, turning with the beam.
    for (ParticleSystemQuadScale* particles : ridingParticles_)
        particles->setPosition(getSprite()->nodeToParentTransform().apply(particles->getRelativePosition()));
}

void Beam::removeBodyAndSprite() {
    // Must come first: with the list empty, update has no emitter left for which it would ask the
    // removed sprite.
    stopAllParticles();
    PolygonBody::removeBodyAndSprite();
}
