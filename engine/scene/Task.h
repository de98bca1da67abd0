#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "actions/Playback.h"

namespace engine {

/// Something that a node does over time. The node and the scheduler share it, and either may end it.
class Task {
public:
    explicit Task(Node& owner) : owner_(&owner) {}
    virtual ~Task() = default;

    /// Null once the task has ended.
    Node* getOwner() const { return owner_; }
    void end() { owner_ = nullptr; }
    virtual bool isAction() const = 0;
    virtual void advanceFrame() = 0;

private:
    Node* owner_;
};

/// An action on its way.
class ActionTask : public Task {
public:
    ActionTask(Node& owner, Action* action) : Task(owner), playback_(action) {}

    bool isAction() const override { return true; }
    void advanceFrame() override;

private:
    Playback playback_;
    int frames_ = 0;
};

/// A scheduled callback. It counts whole frames, so its beat never drifts.
class CallbackTask : public Task {
public:
    using Callback = std::function<void(float)>;

    CallbackTask(Node& owner, std::string_view key, Callback callback, float seconds, bool repeats);

    const std::string& getKey() const { return key_; }
    bool repeatsEvery(float seconds) const;
    void setCallback(Callback callback);
    bool isAction() const override { return false; }
    void advanceFrame() override;

private:
    std::string key_;
    std::shared_ptr<Callback> callback_;  // shared with the call, during which it may be replaced
    int period_;
    bool repeats_;
    int frames_ = 0;
};

}  // namespace engine
