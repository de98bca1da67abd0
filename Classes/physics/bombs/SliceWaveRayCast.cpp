/*
 * Sorts each fixture that a ray meets into a script object to hit, a beam to cut, or something to
 * pass over, and gathers the first two for use after the cast. A body with several fixtures can be
 * listed more than once.
 */
#include "physics/bombs/SliceWaveRayCast.h"

#include "physics/bodies/Beam.h"
#include "physics/objects/ScriptBody.h"

namespace {

// What Box2D does next.
constexpr float kIgnore = -1;
constexpr float kStop = 0;
constexpr float kGoOn = 1;

}  // namespace

float SliceWaveRayCast::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float) {
    Body* object = Body::of(fixture->GetBody());
    if (!object || object->getIsDestroyed()) return kIgnore;

    if (auto* scriptBody = dynamic_cast<ScriptBody*>(object)) {
        hits_.push_back({.scriptBody = scriptBody});
        return kGoOn;
    }
    auto* beam = dynamic_cast<Beam*>(object);
    if (!beam || beam->getPlacedBomb()) return kIgnore;
    // The metal beam that ends the ray is not itself listed.
    if (stopsOnMetal_ && beam->getMaterialType() == eMaterialTypes::Metal) return kStop;
    hits_.push_back(SliceWaveDestroyObject::createWithBeam(beam, fixture->GetBody()->GetLocalPoint(point), normal));
    return kGoOn;
}
