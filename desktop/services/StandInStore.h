#pragma once

#include <deque>
#include <functional>

#include "platform/Plugin.h"

namespace desktop {

/// A store that lists prices and charges nothing. It remembers what a real one could restore.
class StandInStore : public engine::PurchasePlugin {
public:
    enum class Answer { Purchase, Cancel, Fail };

    void setAnswer(Answer answer) { answer_ = answer; }
    /// Once between frames: answers take a moment, as a real store's do.
    void update();

    void configure(const engine::TextMap&) override {}
    void setListener(engine::PurchaseListener* listener) override { listener_ = listener; }
    void pay(const engine::TextMap& product) override;
    void restore() override;
    bool callBool(std::string_view name) override;
    std::string callString(std::string_view name, int parameter) override;

private:
    struct Reply {
        int dueFrame;
        std::function<void()> deliver;
    };

    void replyLater(std::function<void()> deliver);

    engine::PurchaseListener* listener_ = nullptr;
    std::deque<Reply> replies_;
    Answer answer_ = Answer::Purchase;
    int frame_ = 0;
    bool productsReceived_ = false;
};

}  // namespace desktop
