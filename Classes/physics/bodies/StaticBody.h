#pragma once

#include "physics/bodies/Body.h"

/// A slab or wall that nothing but an earthquake moves.
class StaticBody : public Body {
public:
    using Body::Body;

    /// Tells a stone beam that was made static from one that can fall.
    static constexpr engine::Color3 kStoneTint{223, 102, 196};

    static StaticBody* createWithName(const std::string& name, b2World* world, SpriteBatchNodeEXT* batch, bool flipX);
};
