#pragma once

#include "scene/Layer.h"
#include "ui/MenuItem.h"

namespace engine {

/// Tracks one touch over its child items and activates the one on which it ends.
class Menu : public Layer {
public:
    Menu();
};

/// An item that shows one node, a sprite or a label, and darkens it while pressed or disabled.
class NodeMenuItem : public MenuItem {
public:
    explicit NodeMenuItem(Node* picture = nullptr);

    /// The item takes the picture's size.
    void setPicture(Node* picture);
};

}  // namespace engine
