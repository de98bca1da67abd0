#pragma once

#include "scene/Node.h"
#include "ui/Pressable.h"

namespace engine {

/// A button of a menu, anchored at its centre. The menu tracks the touch; the item shows the state.
class MenuItem : public Node, public Pressable {
public:
    MenuItem();

    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate() { callSelector(this); }

private:
    bool selected_ = false;
};

}  // namespace engine
