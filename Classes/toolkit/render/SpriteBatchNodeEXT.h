#pragma once

#include "scene/SpriteBatchNode.h"
#include "toolkit/render/TextureAtlasEXT.h"

class SpriteEXT;

/// Draws all the polygon sprites below it, which share its texture, with one call.
class SpriteBatchNodeEXT : public engine::SpriteBatchNode {
public:
    /// The capacity is only where the atlas starts; 0 takes a small one.
    SpriteBatchNodeEXT(engine::Texture* texture, int capacity);
    ~SpriteBatchNodeEXT() override;
    static SpriteBatchNodeEXT* createWithTexture(engine::Texture* texture, int capacity);

    using SpriteBatchNode::addChild;
    /// Refuses, with a log line, what is not a polygon sprite or doesn't fit the largest atlas.
    void addChild(engine::Node* child, int z, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    /// The sprite's place in the drawing order; -1 when it is not below this node.
    int atlasIndexOf(const SpriteEXT& sprite) const;
    const TextureAtlasEXT& getTextureAtlas() const { return atlas_; }

private:
    void increaseAtlasCapacity();

    TextureAtlasEXT atlas_;
};
