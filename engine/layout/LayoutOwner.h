#pragma once

#include <source_location>
#include <string_view>

#include "scene/Node.h"
#include "ui/Pressable.h"

namespace engine {

/// A node that a layout offers to its owner under a name.
class LayoutMember {
public:
    using Where = const std::source_location&;

    LayoutMember(std::string_view name, Node* node) : name_(name), node_(node) {}
    /// The reader's last offer, which matches no name but notes in `missing` a needed member that is still null.
    explicit LayoutMember(std::string& missing) : missing_(&missing) {}

    /// Whether this is the member `name`. If so `field` takes the node, or null and an error line for the wrong kind.
    template <class T>
    bool bindOptional(std::string_view name, Retained<T>& field, Where where = std::source_location::current()) const {
        if (name != name_) return false;
        field = dynamic_cast<T*>(node_);
        if (!field) reportWrongKind(where);
        return true;
    }

    /// The same for a member that the code can't do without: a layout that leaves it null is refused.
    template <class T>
    bool bind(std::string_view name, Retained<T>& field, Where where = std::source_location::current()) const {
        if (missing_ && !field) *missing_ = name;
        return bindOptional(name, field, where);
    }

private:
    static void reportWrongKind(Where where);

    std::string_view name_;
    Node* node_ = nullptr;
    std::string* missing_ = nullptr;
};

/// A selector that calls an operation of `target`, which must outlive the button.
template <class Target, class Base>
Selector selectorOf(Target* target, void (Base::*operation)()) {
    return [=](Node*) { (target->*operation)(); };
}

template <class Target, class Base>
Selector selectorOf(Target* target, void (Base::*operation)(Node*)) {
    return [=](Node* sender) { (target->*operation)(sender); };
}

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
