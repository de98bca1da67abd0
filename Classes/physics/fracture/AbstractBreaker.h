#pragma once

#include <initializer_list>
#include <vector>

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

protected:
    /// Cuts through `point` along the first direction, then both halves along the second, and so on.
    static Pieces cutThePolygonWithCutTree(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                           std::initializer_list<b2Vec2> directions);
    static Pieces pushedFrom(const sPolygonBodyBrokeDef& beam, b2Vec2 point, Pieces pieces);
    /// Counter-clockwise.
    static b2Vec2 turned(b2Vec2 direction, float radians);
};
