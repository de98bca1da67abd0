#pragma once

#include <string_view>

#include "layout/Timelines.h"
#include "scene/Node.h"

namespace engine {

template <class Root = Node>
struct Layout {
    Root* root = nullptr;
    Timelines* timelines = nullptr;
};

/// How a layout's `textKey` becomes a text; without one the key is the text.
void setLayoutTranslator(std::function<std::string(std::string_view key)> translator);

/// Builds the nodes of a layout file, whose root is placed as if in a parent of `parentSize`.
/// A missing or malformed file is logged and gives no root.
Layout<> readLayoutNodes(std::string_view file, Size parentSize);

/// Logs that a layout's root is not of the class that its reader needs.
void reportWrongRoot(std::string_view file);

/// No root either when it is not a `Root`.
template <class Root>
Layout<Root> readLayout(std::string_view file, Size parentSize) {
    const Layout<> layout = readLayoutNodes(file, parentSize);
    auto* root = dynamic_cast<Root*>(layout.root);
    if (layout.root && !root) reportWrongRoot(file);
    return {root, layout.timelines};
}

}  // namespace engine
