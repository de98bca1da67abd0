#include "physics/fracture/AbstractBreaker.h"

#include "physics/bodies/PolygonShape.h"
#include "physics/fracture/CutLine.h"
#include "physics/fracture/VerticesCalculations.h"

namespace {

using Polygon = std::vector<b2Vec2>;

constexpr float kDroppedArea = 0.05f;
constexpr float kSmallArea = 0.35f;

/// A polygon whose cut fails stands as one piece.
void cutTheNode(const Polygon& polygon, b2Vec2 point, std::span<const b2Vec2> directions,
                std::vector<Polygon>& leaves) {
    const auto halves = directions.empty() ? std::nullopt : cutBySliceLineWithParams(polygon, {point, directions[0]});
    if (!halves) return leaves.push_back(polygon);
    cutTheNode(halves->rightDown, point, directions.subspan(1), leaves);
    cutTheNode(halves->leftUp, point, directions.subspan(1), leaves);
}

void calculateNewCentersAndRelativeVertexes(sPolygonBodyBrokeDef& piece) {
    Polygon& vertices = piece.slice.physicsVertices;
    b2Vec2 middle(0, 0);
    for (b2Vec2 vertex : vertices) middle += vertex;
    middle *= 1.0f / static_cast<float>(vertices.size());
    for (b2Vec2& vertex : vertices) vertex -= middle;
    piece.slice.pictureOffset += middle;
    piece.center += b2Mul(b2Rot(piece.angle), middle);
}

void calculateVelocities(const sPolygonBodyBrokeDef& beam, sPolygonBodyBrokeDef& piece) {
    piece.linearVelocity = beam.linearVelocity + b2Cross(beam.angularVelocity, piece.center - beam.center);
}

void calculateForceForFragment(sPolygonBodyBrokeDef& piece, b2Vec2 forcePoint) {
    piece.forcePoint = forcePoint;
    piece.forceDirection = piece.center - forcePoint;
    piece.forceDirection.Normalize();
}

}  // namespace

AbstractBreaker::Pieces AbstractBreaker::createBrokesOfSlicingPolygonAndPTD(const sPolygonBodyBrokeDef& beam,
                                                                            b2Vec2 point, b2Vec2 direction) const {
    return cutThePolygonWithCutTree(beam, point, {turned(direction, -beam.angle)});
}

AbstractBreaker::Pieces AbstractBreaker::cutThePolygonWithCutTree(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                                  std::initializer_list<b2Vec2> directions) {
    std::vector<Polygon> leaves;
    cutTheNode(beam.slice.physicsVertices, point, directions, leaves);

    Pieces pieces;
    for (Polygon& leaf : leaves) {
        const float area = VerticesCalculations::areaOfPolygon(leaf);
        sPolygonBodyBrokeDef piece = beam;
        piece.slice.physicsVertices = std::move(leaf);
        piece.isSmall = area <= kSmallArea;
        calculateNewCentersAndRelativeVertexes(piece);
        calculateVelocities(beam, piece);
        if (area > kDroppedArea && makePolygonShape(piece.slice.physicsVertices)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

AbstractBreaker::Pieces AbstractBreaker::pushedFrom(const sPolygonBodyBrokeDef& beam, b2Vec2 point, Pieces pieces) {
    for (sPolygonBodyBrokeDef& piece : pieces)
        calculateForceForFragment(piece, beam.center + turned(point, beam.angle));
    return pieces;
}

b2Vec2 AbstractBreaker::turned(b2Vec2 direction, float radians) {
    return b2Mul(b2Rot(radians), direction);
}
