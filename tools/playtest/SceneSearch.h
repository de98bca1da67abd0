#pragma once

#include <string_view>
#include <vector>

#include "scene/Node.h"

namespace playtest {

/// Every node of the running scene that can be seen, the top-most first.
std::vector<engine::Node*> visibleNodes();

template <class T>
std::vector<T*> findAllVisible() {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes())
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    return found;
}

/// The top-most of that kind, or null.
template <class T>
T* findVisible() {
    const std::vector<T*> found = findAllVisible<T>();
    return found.empty() ? nullptr : found.front();
}

/// The top-most node on the screen that is the layout member NAME or is wired to the selector NAME.
/// "NAME#TAG" picks by tag among several, or among NAME's children. Null when there is none.
engine::Node* findNode(std::string_view name);

/// In screen points.
engine::Vec2 centerOf(const engine::Node& node);

}  // namespace playtest
