#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Ref.h"
#include "layout/LayoutProperty.h"

namespace engine {

class Node;

/// Makes the nodes of one layout class and sets their properties.
class NodeLoader {
public:
    virtual ~NodeLoader() = default;

    virtual Node* createNode() const = 0;
    /// Whether the property is known. This base knows those of all the engine's node kinds.
    virtual bool setProperty(Node& node, const LayoutProperty& property) const;
};

/// The loader of a class that has no properties beyond those of the engine's node that it derives from.
template <class T>
class LayerLoader : public NodeLoader {
public:
    Node* createNode() const override { return make<T>(); }
};

/// Replaces any loader of that name. The engine's own node kinds are always there.
void registerLoader(std::string className, std::unique_ptr<NodeLoader> loader);

/// Null for an unknown class.
const NodeLoader* findLoader(std::string_view className);

template <class Loader>
void registerLoader(std::string className) {
    registerLoader(std::move(className), std::make_unique<Loader>());
}

}  // namespace engine
