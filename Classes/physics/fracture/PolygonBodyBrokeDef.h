#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "shell/GameTypes.h"

namespace engine {
class SpriteFrame;
}

/// The polygon of one piece, in world units. What is drawn is derived from it, so a cut is the same on every screen.
struct sSliceParameters {
    /// Counter-clockwise, round the piece's centre.
    std::vector<b2Vec2> physicsVertices;
    /// Where that centre lies on the picture of the whole beam, measured from the picture's middle.
    b2Vec2 pictureOffset{0, 0};
};

/// A beam as it breaks, or one of the pieces that it breaks into.
struct sPolygonBodyBrokeDef {
    sSliceParameters slice;
    engine::SpriteFrame* picture = nullptr;
    eMaterialTypes material{};
    b2Vec2 center{0, 0};
    float angle = 0;
    b2Vec2 linearVelocity{0, 0};
    float angularVelocity = 0;
    /// The world point from which a blast pushes the piece, and the unit vector from there to its centre.
    b2Vec2 forcePoint{0, 0};
    b2Vec2 forceDirection{0, 0};
    /// A small piece is debris that fades away; any other is a beam again.
    bool isSmall = false;
};
