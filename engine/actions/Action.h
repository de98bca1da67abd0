#pragma once

#include "core/Ref.h"

namespace engine {

class Node;

/// A change to a node that takes a fixed time, which may be none. One action runs on one node at a time.
class Action : public Ref {
public:
    explicit Action(float duration) : duration_(duration) {}

    /// Infinite for an action that never ends.
    float getDuration() const { return duration_; }
    /// Also called before each repetition: take the starting values here.
    virtual void startWithTarget(Node* target) { target_ = target; }
    /// `progress` runs from 0 to 1 and ends on exactly 1.
    virtual void update(float progress) = 0;

    /// Whether the action has run its length that long after its start.
    bool isOverAt(double seconds) const;
    /// Brings the action to a moment before its end; unlike progress, this also suits an endless one.
    virtual void seek(double seconds) { update(static_cast<float>(seconds / duration_)); }

protected:
    Node* getTarget() const { return target_; }

private:
    float duration_;
    Node* target_ = nullptr;  // the node runs the action, so it outlives it
};

}  // namespace engine
