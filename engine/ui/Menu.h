#pragma once

#include "ui/MenuItem.h"
#include "ui/PressLayer.h"

namespace engine {

/// Tracks one touch over its child items and activates the one on which it ends.
class Menu : public PressLayer {
public:
    Menu();

private:
    Node* buttonAt(Vec2 point) override;
    void showPressed(Node& button, bool pressed) override;
    void click(Node& button) override;
};

/// An item that shows one node, a sprite or a label, and darkens it while pressed or disabled.
class NodeMenuItem : public MenuItem {
public:
    explicit NodeMenuItem(Node* picture = nullptr);

    /// The item takes the picture's size.
    void setPicture(Node* picture);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void showState();

    Retained<Node> picture_;
};

}  // namespace engine
