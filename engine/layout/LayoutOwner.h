#pragma once

#include <source_location>
#include <string_view>

#include "scene/Node.h"
#include "ui/Pressable.h"

namespace engine {

/// A node that a layout offers to its owner under a name.
class LayoutMember {
public:
    LayoutMember(std::string_view name, Node* node) : name_(name), node_(node) {}

    std::string_view getName() const { return name_; }
    Node* getNode() const { return node_; }

    /// Whether this is the member `name`. If so `field` takes the node, or null and an error line for the wrong kind.
    template <class T>
    bool bind(std::string_view name, Retained<T>& field,
              const std::source_location& where = std::source_location::current()) const {
        if (name != name_) return false;
        field = dynamic_cast<T*>(node_);
        if (!field) reportWrongKind(where);
        return true;
    }

private:
    static void reportWrongKind(const std::source_location& where);

    std::string_view name_;
    Node* node_;
};

/// The hooks through which a layout reaches the code of a node. Members and selectors go to the layout's root;
/// custom properties and `onNodeLoaded` to each node that has these hooks.
class LayoutOwner {
public:
    virtual bool onAssignLayoutMember(const LayoutMember&) { return false; }
    /// For menu items.
    virtual Selector onResolveLayoutMenuSelector(std::string_view /*name*/) { return {}; }
    /// For control buttons.
    virtual Selector onResolveLayoutControlSelector(std::string_view /*name*/) { return {}; }
    virtual bool onAssignLayoutCustomProperty(std::string_view /*name*/, std::string_view /*value*/) { return false; }
    /// The node's children are complete; for the root, so is the whole layout.
    virtual void onNodeLoaded() {}

protected:
    ~LayoutOwner() = default;
};

}  // namespace engine
