#pragma once

#include "scene/Node.h"

namespace engine {

/// The root of one screen, as large as the screen.
class Scene : public Node {
public:
    /// `content` becomes its first child.
    explicit Scene(Node* content = nullptr);
};

}  // namespace engine
