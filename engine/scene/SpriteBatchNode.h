#pragma once

#include "render/Texture.h"
#include "render/Vertex.h"
#include "scene/Node.h"

namespace engine {

/// Groups sprites of one texture under one blend, so that they are drawn with one call.
class SpriteBatchNode : public Node {
public:
    explicit SpriteBatchNode(Texture* texture = nullptr) : texture_(texture) {}

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Retained<Texture> texture_;
    BlendFunc blend_;
};

}  // namespace engine
