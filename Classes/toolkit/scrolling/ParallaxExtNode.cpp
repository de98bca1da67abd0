/*
 * Keeps a ratio and an offset for each parallax child, and places the children again in visit()
 * when the summed position of this node and its ancestors has changed.
 */
#include "toolkit/scrolling/ParallaxExtNode.h"

#include "scene/SpriteBatchNode.h"

using engine::Vec2;

namespace {

constexpr int kBatchTag = 1;

}  // namespace

void ParallaxExtNode::Entry::place(Vec2 absolute) const {
    // The parents' movement is taken out again: at absolute 100, ratio 0.5 and offset 10 give -40
    // here, which is 60 on the screen.
    child->setPosition(offset + Vec2{ratio.x * absolute.x, ratio.y * absolute.y} - absolute);
}

void ParallaxExtNode::addChild(Node* child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    addChild(child, z);
    entries_.push_back({child, ratio, offset});
    // visit() places children only after a move, so a child added to a resting node needs its
    // place now.
    entries_.back().place(absolutePosition());
}

void ParallaxExtNode::removeChild(Node* child, bool cleanup) {
    // Entries hold plain pointers, so they go before the child can be destroyed.
    std::erase_if(entries_, [child](const Entry& entry) { return entry.child == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxExtNode::setSpriteBatchNode(engine::SpriteBatchNode* batch) {
    removeChildByTag(kBatchTag);
    addChild(batch, 0, kBatchTag);
}

Vec2 ParallaxExtNode::absolutePosition() const {
    Vec2 sum;
    for (const Node* node = this; node; node = node->getParent()) sum += node->getPosition();
    return sum;
}

void ParallaxExtNode::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (const Vec2 position = absolutePosition(); position != lastPosition_) {
        for (const Entry& entry : entries_) entry.place(position);
        lastPosition_ = position;
    }
    Node::visit(renderer, parentToWorld);
}
