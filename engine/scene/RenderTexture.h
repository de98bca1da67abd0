#pragma once

#include "scene/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, shown by a child sprite.
class RenderTexture : public Node {
public:
    RenderTexture(int width, int height);

    Sprite* getSprite() const { return sprite_; }
    /// Replaces the picture by `node`, with `parentToPicture` leading from its parent's space to the picture's pixels.
    void render(Node& node, const Affine& parentToPicture);

private:
    Retained<Texture> texture_;
    Retained<Sprite> sprite_;
};

}  // namespace engine
