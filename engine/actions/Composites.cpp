// The stock actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "actions/Actions.h"
#include "actions/Playback.h"
#include "scene/Director.h"

namespace engine::actions {
namespace {

using ActionList = std::vector<Retained<Action>>;

/// Plays its parts by the clock, since one of them may be endless.
class Composite : public Action {
public:
    Composite(float duration, const ActionList& parts) : Action(duration), parts_(parts.begin(), parts.end()) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (Playback& part : parts_) part.rewind();
    }
    void update(float progress) final {
        seek(progress >= 1 ? std::numeric_limits<float>::max() : progress * getDuration());
    }
    void seek(double seconds) final {
        round_ = getTarget()->getActionRound();
        playParts(parts_, seconds);
    }

protected:
    virtual void playParts(std::vector<Playback>& parts, double seconds) = 0;
    /// Whether the part is over. Nothing plays once an earlier part has stopped the node's actions.
    bool play(Playback& part, double seconds) const {
        return getTarget()->getActionRound() == round_ && part.playTo(getTarget(), seconds);
    }

private:
    std::vector<Playback> parts_;
    unsigned round_ = 0;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

private:
    void playParts(std::vector<Playback>& parts, double seconds) override {
        for (Playback& part : parts) {
            if (!play(part, seconds)) return;
            seconds -= part.getDuration();
        }
    }
};

class Spawn : public Composite {
public:
    using Composite::Composite;

private:
    void playParts(std::vector<Playback>& parts, double seconds) override {
        for (Playback& part : parts) play(part, seconds);
    }
};

class Repeat : public Composite {
public:
    Repeat(float duration, Action* action, double period, int times)
        : Composite(duration, {action}), period_(period), times_(times) {}

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        done_ = 0;
    }

private:
    void playParts(std::vector<Playback>& parts, double seconds) override {
        Playback& part = parts.front();
        // Half a frame's grace, so that rounding does not hold back a turn that starts on this frame.
        while (done_ < times_ && done_ * period_ < seconds + kFrameSeconds / 2) {
            if (!play(part, seconds - done_ * period_)) return;
            part.rewind();
            ++done_;
        }
    }

    double period_;
    int times_;
    int done_ = 0;
};

class Eased : public Action {
public:
    Eased(Action* inner, Ease ease) : Action(inner->getDuration()), inner_(inner), ease_(ease) {}

    void startWithTarget(Node* target) override { inner_->startWithTarget(target); }
    void update(float progress) override { inner_->update(applyEase(ease_, progress)); }

private:
    Retained<Action> inner_;
    Ease ease_;
};

}  // namespace

Action* sequence(const ActionList& steps) {
    float duration = 0;
    for (const Action* step : steps) duration += step->getDuration();
    return make<Sequence>(duration, steps);
}

Action* spawn(const ActionList& together) {
    float duration = 0;
    for (const Action* part : together) duration = std::max(duration, part->getDuration());
    return make<Spawn>(duration, together);
}

Action* repeat(Action* action, int times) {
    return make<Repeat>(action->getDuration() * static_cast<float>(times), action, action->getDuration(), times);
}

Action* repeatForever(Action* action) {
    // An action that takes no time would never let the frame end.
    const float period = std::clamp(action->getDuration(), kFrameSeconds, std::numeric_limits<float>::max());
    return make<Repeat>(std::numeric_limits<float>::infinity(), action, period, std::numeric_limits<int>::max());
}

Action* ease(Action* action, Ease ease) {
    return make<Eased>(action, ease);
}

}  // namespace engine::actions
