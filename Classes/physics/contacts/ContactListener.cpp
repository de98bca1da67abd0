/*
 * Judges new contacts while Box2D is solving and hands the strong ones to a delegate. For each
 * contact it finds one point, estimates the impact there, and divides that by the thickness of
 * each body that can be damaged. The two bodies can therefore get different impulses from the same
 * collision.
 */
#include "physics/contacts/ContactListener.h"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "physics/bodies/Body.h"
#include "physics/contacts/CollisionsOperating.h"
#include "physics/contacts/ContactResult.h"

namespace {

constexpr float kWeakestImpact = 0.1f;
constexpr float kLeastThickness = 0.2f;
constexpr float kGreatestThickness = 10;
constexpr float kCompoundThickness = 0.5f;

bool hasJustTouched(const b2Contact& contact, const b2Manifold* oldManifold) {
    b2PointState before[b2_maxManifoldPoints];
    b2PointState now[b2_maxManifoldPoints];
    b2GetPointStates(before, now, oldManifold, contact.GetManifold());
    // Only the first point counts: it is new when its id was not in the old manifold, and an empty
    // manifold gives false.
    return now[0] == b2_addState;
}

CollisionsOperating* damageableObjectOf(b2Body* body) {
    auto* object = dynamic_cast<CollisionsOperating*>(Body::of(body));
    return object && object->getAnalyzeCollisionForIt() ? object : nullptr;
}

/// The momentum that changes hands along the normal. A kinematic body has no mass, so hitting it does no harm.
float estimateImpact(const b2Body& first, const b2Body& second, b2Vec2 point, b2Vec2 normal) {
    const float firstSpeed = b2Dot(first.GetLinearVelocityFromWorldPoint(point), normal);
    const float secondSpeed = b2Dot(second.GetLinearVelocityFromWorldPoint(point), normal);
    const float firstMass = first.GetMass();
    const float secondMass = second.GetMass();
    // Static bodies have zero mass in Box2D, so they must be handled before the massless check, or
    // hitting the ground would count as nothing.
    if (first.GetType() == b2_staticBody) return std::abs(secondSpeed) * secondMass;
    if (second.GetType() == b2_staticBody) return std::abs(firstSpeed) * firstMass;
    if (firstMass == 0 || secondMass == 0) return 0;  // two massless bodies would give NaN
    // The first body's speed after an elastic collision. With masses 2 and 1 and speeds 3 and 0 it
    // is 1, so the impact is |3 - 1| * 2 = 4.
    const float rebound =
        (2 * secondMass * secondSpeed + (firstMass - secondMass) * firstSpeed) / (firstMass + secondMass);
    return std::abs(firstSpeed - rebound) * firstMass;
}

}  // namespace

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    if (!delegate_ || !hasJustTouched(*contact, oldManifold)) return;
    b2Body* first = contact->GetFixtureA()->GetBody();
    b2Body* second = contact->GetFixtureB()->GetBody();

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const bool twoPoints = contact->GetManifold()->pointCount == 2;
    const b2Vec2 point = twoPoints ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
    const float impact = estimateImpact(*first, *second, point, manifold.normal);
    if (impact < kWeakestImpact) return;

    // Box2D's normal points from the first body to the second, so it is reversed to lead into the
    // first.
    for (const auto& [body, inwards] : {std::pair{first, -manifold.normal}, std::pair{second, manifold.normal}}) {
        CollisionsOperating* object = damageableObjectOf(body);
        if (!object) continue;
        // An impact of 4 gives 8 at a thickness of 0.5. The lower limit also prevents division by
        // zero when no thickness was found.
        const float impulse =
            impact / std::max(computeDestroyPenetrationForBody(*body, point, inwards), kLeastThickness);
        if (object->isExceedesDestroyOrHitSoundImpulsesLimit(impulse))
            delegate_->addContactResult({object, body->GetLocalPoint(point), impulse, manifold.normal});
    }
}

float ContactListener::computeDestroyPenetrationForBody(const b2Body& body, b2Vec2 point, b2Vec2 direction) {
    const b2Fixture* fixture = body.GetFixtureList();
    if (fixture->GetNext()) return kCompoundThickness;
    b2RayCastOutput farSide;
    // Casts from 10 units beyond the point back towards it, so the first surface met is the far
    // side. A fraction of 0.7 means a thickness of 3.
    if (!fixture->RayCast(&farSide, {point + kGreatestThickness * direction, point, 1}, 0)) return 0;
    return static_cast<float>((1.0 - farSide.fraction) * kGreatestThickness);
}
