#pragma once

#include "scene/Layer.h"

namespace engine {

/// A layer filled with its own colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color = {0, 0, 0, 0});

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;
};

}  // namespace engine
