#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "physics/fracture/CutLine.h"
#include "physics/fracture/PolygonBodyBrokeDef.h"

struct sAdditionalDestroyParams {
    float bodyArea = 0;
    bool isLong = false;
};

/// Cuts a beam into pieces, in the pattern of its material. This is geometry only: it never touches the world.
/// Points are in the beam's coordinates and directions in the world's. No pieces means that the beam stays whole.
class AbstractBreaker {
public:
    using Pieces = std::vector<sPolygonBodyBrokeDef>;

    virtual ~AbstractBreaker() = default;

    /// A collision or a shrapnel hit.
    virtual Pieces createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point, b2Vec2 direction,
                                                 const sAdditionalDestroyParams& params) const = 0;
    /// A bomb on the beam, which also pushes the pieces away.
    virtual Pieces createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                                       const sAdditionalDestroyParams& params) const = 0;
    /// A laser's clean cut, the same in every material.
    Pieces createBrokesOfSlicingPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point, b2Vec2 direction) const;

    /// The texture coordinate of a piece's own origin on the picture of the whole beam.
    static engine::Vec2 calculateTextCoordsCenter(const sSliceParameters& node, const engine::SpriteFrame& picture);
    /// The texture coordinate of each vertex, for a texture of this size in points.
    static std::vector<engine::Vec2> calculateTextCoordsWithParams(const sSliceParameters& node, engine::Vec2 origin,
                                                                   float width, float height);

    /// For debugging a pattern: the polygon, and the tree of cuts through `point` that a breaker would make of it.
    static void printSliceParameters(const sSliceParameters& node, const std::string& indent = "");
    static void printTreeNode(const sSliceParameters& node, b2Vec2 point, std::span<const b2Vec2> directions,
                              const std::string& indent = "");

protected:
    /// The two halves of a node's polygon, right-down first, each keeping the node's place on the picture. Nothing
    /// without a line or when the line misses: the node then stands as one piece.
    static std::optional<std::pair<sSliceParameters, sSliceParameters>> cutSingleNode(const sSliceParameters& node,
                                                                                      const sCutLine* line);
    /// Cuts through `point` along the first direction, then both halves along the second, and so on.
    static Pieces cutThePolygonWithCutTree(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                           std::initializer_list<b2Vec2> directions);
    /// A polygon whose cut fails stands as one piece.
    static void cutTheNode(const sSliceParameters& node, b2Vec2 point, std::span<const b2Vec2> directions,
                           std::vector<sSliceParameters>& leaves);
    static Pieces pushedFrom(const sPolygonBodyBrokeDef& beam, b2Vec2 point, Pieces pieces);
    /// Counter-clockwise.
    static b2Vec2 turned(b2Vec2 direction, float radians);
};
