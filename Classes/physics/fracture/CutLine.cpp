#include "physics/fracture/CutLine.h"

#include <array>

namespace {

/// World units, on each axis, within which a crossing snaps onto a vertex.
constexpr float kSnapTolerance = 0.01f;

struct Crossing {
    b2Vec2 point;
    std::size_t edge;  // the edge that ends at the vertex of this index
    bool atVertex;     // it stands for the vertex at which that edge starts
};
using sCrossResult = std::array<Crossing, 2>;

bool snapsTo(b2Vec2 point, b2Vec2 vertex) {
    const b2Vec2 gap = b2Abs(point - vertex);
    return gap.x < kSnapTolerance && gap.y < kSnapTolerance;
}

std::optional<Crossing> crossEdge(std::span<const b2Vec2> vertices, std::size_t edge, const sCutLine& line) {
    const b2Vec2 start = vertices[(edge + vertices.size() - 1) % vertices.size()];
    const b2Vec2 end = vertices[edge];
    const float slant = b2Cross(line.direction, end - start);
    if (slant == 0) return std::nullopt;

    const float along = b2Cross(line.direction, line.point - start) / slant;
    const b2Vec2 point = start + along * (end - start);
    if (snapsTo(point, start)) return Crossing{start, edge, true};
    // A crossing at the end vertex is left to the next edge.
    if (along >= 0 && along < 1 && !snapsTo(point, end)) return Crossing{point, edge, false};
    return std::nullopt;
}

std::optional<sCrossResult> findCrossings(std::span<const b2Vec2> vertices, const sCutLine& line) {
    std::optional<Crossing> first;
    for (std::size_t edge = 0; edge < vertices.size(); ++edge) {
        const auto crossing = crossEdge(vertices, edge, line);
        if (crossing && first) return sCrossResult{*first, *crossing};
        if (crossing) first = crossing;
    }
    return std::nullopt;
}

bool onlyTouchesCorner(const sCrossResult& crossings, std::size_t vertexCount) {
    const std::size_t edgesApart = crossings[1].edge - crossings[0].edge;
    return (crossings[0].atVertex || crossings[1].atVertex) && (edgesApart == 1 || edgesApart == vertexCount - 1);
}

sPolygonHalves fillWithVertices(std::span<const b2Vec2> vertices, const sCrossResult& crossings) {
    std::vector<b2Vec2> between;  // the vertices from the first crossing to the second
    std::vector<b2Vec2> beyond;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        bool replaced = false;
        for (const Crossing& crossing : crossings) {
            if (crossing.edge == i) {
                between.push_back(crossing.point);
                beyond.push_back(crossing.point);
            }
            replaced |= crossing.atVertex && crossing.edge == (i + 1) % vertices.size();
        }
        if (!replaced) (i >= crossings[0].edge && i < crossings[1].edge ? between : beyond).push_back(vertices[i]);
    }
    // The vertices run counter-clockwise, so those between the crossings lie to the right of the cut's direction.
    const b2Vec2 cut = crossings[1].point - crossings[0].point;
    if (cut.x > 0 || (cut.x == 0 && cut.y > 0)) return {std::move(between), std::move(beyond)};
    return {std::move(beyond), std::move(between)};
}

}  // namespace

std::optional<sPolygonHalves> cutBySliceLineWithParams(std::span<const b2Vec2> vertices, const sCutLine& line) {
    const auto crossings = findCrossings(vertices, line);
    if (!crossings || onlyTouchesCorner(*crossings, vertices.size())) return std::nullopt;
    sPolygonHalves halves = fillWithVertices(vertices, *crossings);
    if (halves.rightDown.size() <= 2 || halves.leftUp.size() <= 2) return std::nullopt;
    return halves;
}
