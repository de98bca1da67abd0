#pragma once

#include <functional>
#include <string_view>

#include "core/Ref.h"
#include "core/Value.h"

namespace engine {

using NotificationHandler = std::function<void(const Dictionary& payload)>;

/// Observes one notification for as long as it exists; keep it as a member of the observer.
class Subscription {
public:
    Subscription() = default;
    /// `observer` is kept alive while its handler runs; it may be null.
    Subscription(std::string_view name, Ref* observer, NotificationHandler handler);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

private:
    unsigned id_ = 0;
};

/// Calls the observers at once, oldest first. One that leaves meanwhile is skipped; one that joins waits for the next.
void postNotification(std::string_view name, const Dictionary& payload = {});

}  // namespace engine
