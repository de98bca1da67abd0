#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class Node;

/// What a press calls, with the node that was pressed.
using Selector = std::function<void(Node* sender)>;

/// The side of a button that knows what pressing it does.
class Pressable {
public:
    virtual ~Pressable() = default;

    /// `name` is what a layout would call this selector.
    void setSelector(Selector selector, std::string name = {}) {
        selector_ = std::move(selector);
        selectorName_ = std::move(name);
    }
    const std::string& getSelectorName() const { return selectorName_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool hasSelector() const { return static_cast<bool>(selector_); }
    void callSelector(Node* sender) const {
        // A copy, since the selector may replace itself.
        if (const Selector selector = selector_; selector && enabled_) selector(sender);
    }

private:
    Selector selector_;
    std::string selectorName_;
    bool enabled_ = true;
};

}  // namespace engine
