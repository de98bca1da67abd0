#pragma once

#include "actions/Action.h"

namespace engine {

/// One run of an action: it starts once, and reaches its end once.
class Playback {
public:
    explicit Playback(Action* action) : action_(action) {}

    float getDuration() const { return action_->getDuration(); }
    /// Plays up to that long after the action's start; true once it is over.
    bool playTo(Node* target, double seconds);
    void rewind() { state_ = State::Waiting; }

private:
    enum class State { Waiting, Playing, Over };

    Retained<Action> action_;
    State state_ = State::Waiting;
};

}  // namespace engine
