#pragma once

#include "scene/SpriteBatchNode.h"

namespace engine {

/// Groups particle systems of one texture, which take its blend and are then drawn with one call.
class ParticleBatchNode : public SpriteBatchNode {
public:
    using SpriteBatchNode::SpriteBatchNode;
};

}  // namespace engine
