/*
 * Flattens the visible part of the running scene into a list, top-most first, and finds nodes in
 * it by name, selector or tag. An invisible node hides everything below it in the tree.
 */
#include "playtest/SceneSearch.h"

#include <algorithm>

#include "scene/Director.h"
#include "ui/Pressable.h"

using engine::Node;

namespace playtest {
namespace {

void collectInDrawingOrder(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    // Children with a negative z-order come beneath their parent and the others above it: with
    // children at -1 and 2, the list is child, parent, child.
    for (Node* child : node->getChildren())
        if (child->getZOrder() < 0) collectInDrawingOrder(child, nodes);
    nodes.push_back(node);
    for (Node* child : node->getChildren())
        if (child->getZOrder() >= 0) collectInDrawingOrder(child, nodes);
}

bool isCalled(const Node* node, std::string_view name) {
    const auto* button = dynamic_cast<const engine::Pressable*>(node);
    return node && (node->getName() == name || (button && button->getSelectorName() == name));
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    collectInDrawingOrder(engine::Director::instance().getRunningScene(), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

Node* findNode(std::string_view name) {
    const size_t hash = name.find('#');
    // "slot#3" takes a node with tag 3 that is called "slot" itself or whose parent is. The parent
    // may be null, which isCalled() answers with false.
    const auto matches = [&, base = name.substr(0, hash)](const Node* node) {
        if (hash == std::string_view::npos) return isCalled(node, base);
        return (isCalled(node, base) || isCalled(node->getParent(), base)) &&
               std::to_string(node->getTag()) == name.substr(hash + 1);
    };
    const engine::Rect screen{{}, engine::Director::instance().getWinSize()};
    for (Node* node : visibleNodes())
        if (matches(node) && screen.contains(centerOf(*node))) return node;
    return nullptr;
}

engine::Vec2 centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

}  // namespace playtest
