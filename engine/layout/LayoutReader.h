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

/// Builds the nodes of a layout file, whose root is placed as if in a parent of `parentSize`.
/// A missing or malformed file is logged and gives no root.
Layout<> readLayoutNodes(std::string_view file, Size parentSize);

/// No root either when it is not a `Root`.
template <class Root>
Layout<Root> readLayout(std::string_view file, Size parentSize) {
    const Layout<> layout = readLayoutNodes(file, parentSize);
    return {dynamic_cast<Root*>(layout.root), layout.timelines};
}

}  // namespace engine
