#pragma once

#include "scene/Node.h"

namespace engine {

/// Shows only what of its children lies inside its own content rectangle.
class ClippingNode : public Node {
public:
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
};

}  // namespace engine
