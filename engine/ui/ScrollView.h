#pragma once

#include "scene/Layer.h"

namespace engine {

class ScrollViewDelegate {
public:
    virtual void stoppedAnimatedScroll() = 0;

protected:
    ~ScrollViewDelegate() = default;
};

/// Shows the part of a larger container that lies within its own content size; the program does the scrolling.
class ScrollView : public Layer {
public:
    ScrollView();

    void setContentSize(Size size) override;
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    /// Moves the container, at once for a duration of 0.
    void setContentOffset(Vec2 offset, float duration = 0);

private:
    Retained<Node> window_;
    Retained<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
};

}  // namespace engine
