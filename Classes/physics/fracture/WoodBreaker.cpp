/*
 * Breaks a beam with one line when it is hit, and with two or three under a bomb, set at angles to
 * its longest edge. That edge is found first, the shared cutting follows, and for a bomb
 * pushedFrom adds the push last.
 */
#include "physics/fracture/WoodBreaker.h"

#include "core/Geometry.h"

using engine::toRadians;

namespace {

// Needs at least one vertex. The first edge checked runs from the last vertex to the first, and of
// equal edges the earliest wins. The result is not normalised, as a cut line's length has no
// effect.
b2Vec2 longestEdge(const std::vector<b2Vec2>& vertices) {
    b2Vec2 longest(0, 0);
    b2Vec2 previous = vertices.back();
    for (b2Vec2 vertex : vertices) {
        if ((vertex - previous).LengthSquared() > longest.LengthSquared()) longest = vertex - previous;
        previous = vertex;
    }
    return longest;
}

}  // namespace

AbstractBreaker::Pieces WoodBreaker::createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                                   b2Vec2 direction,
                                                                   const sAdditionalDestroyParams&) const {
    return cutThePolygonWithCutTree(beam, 0.5f * point, {turned(direction, beam.angle - toRadians(5))});
}

AbstractBreaker::Pieces WoodBreaker::createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                                         const sAdditionalDestroyParams& params) const {
    const b2Vec2 grain = longestEdge(beam.slice.physicsVertices);
    const auto at = [&](float degrees) { return turned(grain, toRadians(degrees)); };
    return pushedFrom(beam, point,
                      params.isLong ? cutThePolygonWithCutTree(beam, point, {at(-40), at(60)})
                                    : cutThePolygonWithCutTree(beam, point, {at(-2), at(-85), at(-45)}));
}
