// What a bomb does to the world round it.

#include <box2d/b2_world.h>

#include "physics/bodies/Beam.h"
#include "physics/bombs/Bomb.h"
#include "physics/bombs/SliceWaveRayCast.h"
#include "physics/joints/Joint.h"
#include "physics/objects/ScriptBody.h"

using enum eBombTypes;

namespace {

// The query box is a little smaller than the wave: radius 1.2 gives a half side of 1.08. Bodies
// found by it are still tested with rays of the full radius.
constexpr float kWaveBoxShare = 0.9f;

bool setsFire(eBombTypes type) {
    return type == Fire || type == BarrelFire || type == BarrelBoxEffect;
}

bool isUnspoiled(const Beam& beam) {
    return !beam.getIsBurning() && !beam.getIsFrozen() && !beam.getIsErosion();
}

}  // namespace

b2AABB Bomb::getExplosionWaveBoundingBox() const {
    const b2Vec2 reach = kWaveBoxShare * parameters_.waveRadius * b2Vec2(1, 1);
    return {worldPosition_ - reach, worldPosition_ + reach};
}

// Each path returns true, because false would stop the query and spare the fixtures not yet
// visited. Bodies without an owner and bodies that are not dynamic are passed over.
bool Bomb::ReportFixture(b2Fixture* fixture) {
    Body* object = Body::of(fixture->GetBody());
    if (!object || fixture->GetBody()->GetType() != b2_dynamicBody) return true;
    // The pieces of its own beam got their push as they were made.
    if (const auto* piece = dynamic_cast<PolygonBody*>(object); piece && beam_ && piece->getParent() == beam_)
        return true;

    auto* beam = dynamic_cast<Beam*>(object);
    // Fire and frost return before the blast, so they push nothing, and a beam that already burns,
    // is frozen or erodes is left alone.
    if (setsFire(getBombType()) || getBombType() == Freeze) {
        if (beam && isUnspoiled(*beam)) realizeDestractionToBody_demageZoneAnalyze(*beam);
        return true;
    }
    // There is no return here: a Super bomb starts the erosion and then pushes the beam as well.
    if (getBombType() == Super && beam && !beam->getIsErosion()) realizeDestractionToBody_demageZoneAnalyze(*beam);
    realizeBlastWaveForBody(*object);
    return true;
}

void Bomb::realizeBlastWaveForBody(Body& object) const {
    const b2AABB box = object.getBoundingBox();
    const b2Vec2 middle = box.GetCenter();
    // No ray goes to the left edge: levels are tuned with these three.
    const b2Vec2 targets[] = {{middle.x, box.upperBound.y}, {box.upperBound.x, middle.y}, {middle.x, box.lowerBound.y}};
    for (const b2Vec2 target : targets) {
        b2Vec2 direction = target - worldPosition_;
        // The bomb sits on the target point, so there is no direction to push in.
        if (direction.Normalize() == 0) continue;

        const b2Vec2 ray = parameters_.waveRadius * direction;
        b2RayCastOutput hit;
        // Only the head of the fixture list is tested. A ray that starts inside a polygon or
        // circle reports no hit, so it gives no push.
        if (object.getBody()->GetFixtureList()->RayCast(&hit, {worldPosition_, worldPosition_ + ray, 1}, 0)) {
            // The impulse runs linearly from the bomb to the edge. For 4 and 2, a hit at a quarter
            // of the ray gives 3.5; for 0 and -300, a hit halfway gives -150, which pulls towards
            // the bomb.
            const auto impulse = static_cast<float>(
                (parameters_.maxImpulse - parameters_.minImpulse) * (1.0 - hit.fraction) + parameters_.minImpulse);
            object.getBody()->ApplyLinearImpulse(impulse * direction, worldPosition_ + hit.fraction * ray, true);
        }
        // Capping after each ray keeps up to three pushes from adding up beyond the limits.
        object.limitSpeeds(parameters_.maxLinearSpeed, parameters_.maxAngularSpeed);
    }
}

void Bomb::realizeDestractionToBody_demageZoneAnalyze(Beam& beam) const {
    const float radius = parameters_.waveRadius;
    // The first joint within reach decides: the beams on both its sides are affected and the
    // search ends. The distance to the beam's own shape matters only when no joint is that close.
    for (const Joint* joint : beam.getJointsArray()) {
        if (b2DistanceSquared(joint->getB2Vec2Position(), worldPosition_) >= radius * radius) continue;
        for (b2Body* joined : {joint->getBodyA(), joint->getBodyB()})
            applyBombActionToBeam(dynamic_cast<Beam*>(Body::of(joined)));
        return;
    }
    const b2Body& body = *beam.getBody();
    // The shape's vertices are in body coordinates, so the bomb's position is converted to match.
    if (VerticesCalculations::findClossestPointToShape(*body.GetFixtureList()->GetShape(),
                                                       body.GetLocalPoint(worldPosition_))
            .distance <= radius)
        applyBombActionToBeam(&beam);
}

void Bomb::applyBombActionToBeam(Beam* beam) const {
    // Null is expected here, since a joint may hold something that is not a beam.
    if (!beam) return;
    // Freezing comes before the test for another bomb, so a beam that carries one can still be
    // frozen.
    if (getBombType() == Freeze) return beam->makeFrozen();
    // A beam must last until its own bomb has gone off.
    if (beam->getPlacedBomb() && beam->getPlacedBomb() != this) return;
    if (getBombType() == Super)
        beam->startErosion();
    else
        beam->startBurn();
}

void Bomb::realizeSliceWave() {
    if (!beam_ || !beam_->getBody() || !isUnspoiled(*beam_)) return;
    const bool laser = getBombType() == Laser;
    const b2Vec2 reach = parameters_.waveRadius * getDirection();
    // The world is fetched before any cutting, so the second side does not depend on the beam
    // still having its body.
    const b2World* world = beam_->getBody()->GetWorld();
    // The bomb sits in the middle of the cut, so one ray goes out to each side, and both use the
    // same cut direction.
    for (const b2Vec2 end : {worldPosition_ + reach, worldPosition_ - reach}) {
        SliceWaveRayCast cast(!laser);
        world->RayCast(&cast, worldPosition_, end);
        // The hits are handled after the ray cast has returned, because adding or removing bodies
        // during it would change the tree that Box2D is walking.
        sliceBodiesWithDestroyObjectsArray(cast.getDestroyArray(), reach);
    }
}

bool Bomb::sliceBodiesWithDestroyObjectsArray(std::span<const SliceWaveDestroyObject> objects, b2Vec2 direction) const {
    const bool laser = getBombType() == Laser;
    for (const SliceWaveDestroyObject& hit : objects) {
        if (Beam* beam = hit.beam) {
            // Broken already (a beam met twice along the ray breaks once), or charring, which a cut would put out.
            if (beam->getIsDestroyed() || beam->getIsBurning() || beam->getIsErosion()) continue;
            if (laser)
                beam->sliceBeamWithPTD(hit.point, direction);
            else
                beam->destroyBeamWithPTD(hit.point, direction);
        } else if (laser) {
            hit.scriptBody->applyNotCriticalDemage();
            hit.scriptBody->applyCriticalDamage();
        }
    }
    return true;
}
