/*
 * Collects the beams whose fixtures a Box2D box query reports, then moves the list out to the
 * caller.
 */
#include "physics/bombs/BombPlaceing.h"

#include <box2d/b2_world.h>

#include "physics/bodies/Beam.h"

std::vector<Beam*> BombPlaceing::findBeamsInWorldBoundingBox(const b2World& world, const b2AABB& box) {
    BombPlaceing query;
    world.QueryAABB(&query, box);
    return std::move(query.beams_);
}

bool BombPlaceing::ReportFixture(b2Fixture* fixture) {
    if (auto* beam = dynamic_cast<Beam*>(Body::of(fixture->GetBody()))) beams_.push_back(beam);
    // Returning false would end the query at this fixture.
    return true;
}
