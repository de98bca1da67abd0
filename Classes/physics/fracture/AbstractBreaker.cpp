/*
 * Turns a beam and a list of directions into finished pieces. cutTheNode splits the polygon
 * recursively with lines through one point, and cutThePolygonWithCutTree then gives each leaf its
 * own centre, velocity and size class. Vertices stay in the beam's coordinates until that second
 * step, so one point and one set of directions serve the whole tree. pushedFrom runs last, as it
 * needs the final centres, and the texture functions map a piece back onto the beam's picture.
 */
#include "physics/fracture/AbstractBreaker.h"

#include "core/Log.h"
#include "physics/bodies/PolygonShape.h"
#include "physics/fracture/VerticesCalculations.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"
#include "shell/PlatformParams.h"

namespace {

using Polygon = std::vector<b2Vec2>;

// In square world units: a piece of 0.04 is dropped, one of 0.2 becomes debris and one of 0.5 is a
// beam again.
constexpr float kDroppedArea = 0.05f;
constexpr float kSmallArea = 0.35f;

// Moves the origin to the mean of the vertices without moving the piece: what the vertices lose,
// the picture offset and the world centre gain. The centre's share is turned by the angle, since
// the vertices are stored unturned.
void calculateNewCentersAndRelativeVertexes(sPolygonBodyBrokeDef& piece) {
    Polygon& vertices = piece.slice.physicsVertices;
    b2Vec2 middle(0, 0);
    for (b2Vec2 vertex : vertices) middle += vertex;
    middle *= 1.0f / static_cast<float>(vertices.size());
    for (b2Vec2& vertex : vertices) vertex -= middle;
    piece.slice.pictureOffset += middle;
    piece.center += b2Mul(b2Rot(piece.angle), middle);
}

// Adds the spin's share at the new centre, so the pieces move on as the beam did. With a spin of 2
// and a centre 3 to the right of the beam's, the piece gains 6 upwards.
void calculateVelocities(const sPolygonBodyBrokeDef& beam, sPolygonBodyBrokeDef& piece) {
    piece.linearVelocity = beam.linearVelocity + b2Cross(beam.angularVelocity, piece.center - beam.center);
}

void calculateForceForFragment(sPolygonBodyBrokeDef& piece, b2Vec2 forcePoint) {
    piece.forcePoint = forcePoint;
    piece.forceDirection = piece.center - forcePoint;
    piece.forceDirection.Normalize();
}

}  // namespace

engine::Vec2 AbstractBreaker::calculateTextCoordsCenter(const sSliceParameters& node,
                                                        const engine::SpriteFrame& picture) {
    // Turns world units into units of the picture; y is subtracted below because texture rows
    // count downwards.
    const float pixels = PlatformParams::PTM_Ratio_Current() / PlatformParams::PHYSIC_SKINS_Scale();
    const engine::Vec2 middle = picture.getRect().center();
    const engine::Size texture = picture.getTexture()->getSize();
    return {(middle.x + pixels * node.pictureOffset.x) / texture.width,
            (middle.y - pixels * node.pictureOffset.y) / texture.height};
}

std::vector<engine::Vec2> AbstractBreaker::calculateTextCoordsWithParams(const sSliceParameters& node,
                                                                         engine::Vec2 origin, float width,
                                                                         float height) {
    const float points = PlatformParams::PTM_Ratio_Current();
    std::vector<engine::Vec2> coordinates;
    for (const b2Vec2 vertex : node.physicsVertices)
        coordinates.push_back({origin.x + vertex.x * points / width, origin.y - vertex.y * points / height});
    return coordinates;
}

std::optional<std::pair<sSliceParameters, sSliceParameters>> AbstractBreaker::cutSingleNode(
    const sSliceParameters& node, const sCutLine* line) {
    if (!line) return std::nullopt;
    auto halves = cutBySliceLineWithParams(node.physicsVertices, *line);
    if (!halves) return std::nullopt;
    return std::pair{sSliceParameters{std::move(halves->rightDown), node.pictureOffset},
                     sSliceParameters{std::move(halves->leftUp), node.pictureOffset}};
}

void AbstractBreaker::cutTheNode(const sSliceParameters& node, b2Vec2 point, std::span<const b2Vec2> directions,
                                 std::vector<sSliceParameters>& leaves) {
    const std::optional<sCutLine> line =
        directions.empty() ? std::nullopt : std::optional<sCutLine>{{point, directions[0]}};
    auto children = cutSingleNode(node, line ? &*line : nullptr);
    // A missed line ends this branch: the node becomes a leaf and the directions left are not
    // tried on it. Running out of directions ends here too.
    if (!children) return leaves.push_back(node);
    // With the point well inside, three directions give 2, 4, then 6 leaves, as the third line
    // only touches a corner of two of the four.
    cutTheNode(children->first, point, directions.subspan(1), leaves);
    cutTheNode(children->second, point, directions.subspan(1), leaves);
}

void AbstractBreaker::printSliceParameters(const sSliceParameters& node, const std::string& indent) {
    engine::log("%s------- Polygon description", indent.c_str());
    for (const b2Vec2 vertex : node.physicsVertices)
        engine::log("%s   x:%f         y:%f", indent.c_str(), vertex.x, vertex.y);
    engine::log("%s   on the picture at x:%f         y:%f", indent.c_str(), node.pictureOffset.x, node.pictureOffset.y);
}

void AbstractBreaker::printTreeNode(const sSliceParameters& node, b2Vec2 point, std::span<const b2Vec2> directions,
                                    const std::string& indent) {
    printSliceParameters(node, indent);
    if (directions.empty()) return;
    engine::log("   %s |-- lineVec  x:%f         y:%f", indent.c_str(), directions[0].x, directions[0].y);
    const sCutLine line{point, directions[0]};
    const auto children = cutSingleNode(node, &line);
    if (!children) return engine::log("   %s |-- misses", indent.c_str());
    printTreeNode(children->first, point, directions.subspan(1), indent + "   ");
    printTreeNode(children->second, point, directions.subspan(1), indent + "   ");
}

AbstractBreaker::Pieces AbstractBreaker::createBrokesOfSlicingPolygonAndPTD(const sPolygonBodyBrokeDef& beam,
                                                                            b2Vec2 point, b2Vec2 direction) const {
    // The point is already in the beam's coordinates; only the direction has to be turned back by
    // the beam's angle.
    return cutThePolygonWithCutTree(beam, point, {turned(direction, -beam.angle)});
}

AbstractBreaker::Pieces AbstractBreaker::cutThePolygonWithCutTree(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                                  std::initializer_list<b2Vec2> directions) {
    std::vector<sSliceParameters> leaves;
    cutTheNode(beam.slice, point, directions, leaves);

    Pieces pieces;
    for (sSliceParameters& leaf : leaves) {
        // Measured before the move below empties the leaf.
        const float area = VerticesCalculations::areaOfPolygon(leaf.physicsVertices);
        sPolygonBodyBrokeDef piece = beam;
        piece.slice = std::move(leaf);
        piece.isSmall = area <= kSmallArea;
        calculateNewCentersAndRelativeVertexes(piece);
        // Uses the piece's new centre, so it must follow the re-centring.
        calculateVelocities(beam, piece);
        // Box2D aborts on a piece that is not convex or too thin, so such a piece is dropped here.
        if (area > kDroppedArea && makePolygonShape(piece.slice.physicsVertices)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The point is turned and shifted into the world; the pieces share it, and each gets its own
// direction away from it.
AbstractBreaker::Pieces AbstractBreaker::pushedFrom(const sPolygonBodyBrokeDef& beam, b2Vec2 point, Pieces pieces) {
    for (sPolygonBodyBrokeDef& piece : pieces)
        calculateForceForFragment(piece, beam.center + turned(point, beam.angle));
    return pieces;
}

b2Vec2 AbstractBreaker::turned(b2Vec2 direction, float radians) {
    return b2Mul(b2Rot(radians), direction);
}
