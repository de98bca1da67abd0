#pragma once

#include "scene/Node.h"

namespace engine {
class SpriteBatchNode;
}

/// Moves each child by its own share of the way that this node and its ancestors move.
class ParallaxExtNode : public engine::Node {
public:
    using Node::addChild;
    /// On the screen, the child lies at `offset` + `ratio` × the absolute position.
    void addChild(Node* child, int z, engine::Vec2 ratio, engine::Vec2 offset);
    void removeChild(Node* child, bool cleanup = true) override;
    /// Takes the place of the one before.
    void setSpriteBatchNode(engine::SpriteBatchNode* batch);

    /// The sum of this node's position and its ancestors'.
    engine::Vec2 absolutePosition() const;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    struct Entry {
        Node* child;
        engine::Vec2 ratio;
        engine::Vec2 offset;

        void place(engine::Vec2 absolute) const;
    };

    std::vector<Entry> entries_;
    engine::Vec2 lastPosition_{-100, -100};
};
