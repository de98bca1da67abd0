#include "actions/Playback.h"

#include <algorithm>

namespace engine {

bool Playback::playTo(Node* target, double seconds) {
    if (state_ == State::Over) return true;
    if (std::exchange(state_, State::Playing) == State::Waiting) action_->startWithTarget(target);
    seconds = std::max(seconds, 0.0);
    if (!action_->isOverAt(seconds)) {
        action_->seek(seconds);
        return false;
    }
    state_ = State::Over;
    action_->update(1);
    return true;
}

}  // namespace engine
