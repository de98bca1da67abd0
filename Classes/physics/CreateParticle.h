#pragma once

#include <string_view>

#include "shell/CachedFilesDictionary.h"

class ParticleSystemQuadScale;

namespace engine {
class Node;
class ParticleBatchNode;
}  // namespace engine

/// One of the game's particle effects. Within a batch, the tag stands for the definition.
struct ParticleEffect {
    eCachedFilesDictionariesKeys key;
    const char* frameName;
    int tag = 0;
    float startDelay = 0;
};

/// Makes particle effects; null when the definition, the frame or the parent is missing.
class CreateParticle {
public:
    /// Restarts an effect of that tag that has run out, where the batch has one.
    static ParticleSystemQuadScale* createParticle(const ParticleEffect& effect, engine::ParticleBatchNode* batch);
    /// The same, at a place in the batch.
    static ParticleSystemQuadScale* createParticle(const ParticleEffect& effect, engine::ParticleBatchNode* batch,
                                                   engine::Vec2 position);
    /// Always a new one, for a node that is not a batch.
    static ParticleSystemQuadScale* createLooseParticle(const ParticleEffect& effect, engine::Node* parent, int z = 0);
};
