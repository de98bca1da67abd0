/*
 * Cracks fan out through a single point, and cutThePolygonWithCutTree does the cutting. A hit uses
 * one or three lines depending on the pane's area, a bomb uses three, and only a bomb's pieces go
 * through pushedFrom.
 */
#include "physics/fracture/GlassBreaker.h"

#include "core/Geometry.h"

using engine::toRadians;

namespace {

/// A pane of this area or less only snaps in two when it is hit.
constexpr float kSnappingArea = 0.5f;

}  // namespace

AbstractBreaker::Pieces GlassBreaker::createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                                    b2Vec2 direction,
                                                                    const sAdditionalDestroyParams& params) const {
    const b2Vec2 crack = turned(direction, beam.angle);
    // Half the point lies midway between the hit and the beam's centre: (2, 0.4) becomes (1, 0.2).
    if (params.bodyArea <= kSnappingArea) return cutThePolygonWithCutTree(beam, 0.5f * point, {crack});
    return cutThePolygonWithCutTree(beam, 0.5f * point,
                                    {crack, turned(crack, toRadians(-40)), turned(crack, toRadians(-70))});
}

AbstractBreaker::Pieces GlassBreaker::createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef& beam,
                                                                          b2Vec2 point,
                                                                          const sAdditionalDestroyParams&) const {
    const b2Vec2 across(0, 1);
    // In the beam's own axes the lines run at 55, 155 and 0 degrees.
    const auto star = {turned(across, toRadians(-35)), turned(across, toRadians(65)), b2Vec2(1, 0)};
    return pushedFrom(beam, point, cutThePolygonWithCutTree(beam, point, star));
}
