/*
 * Delivers named notifications through one process-wide map, in which a subscription owns the
 * entry under its id. Posting first collects the matching ids and then looks each one up again, so
 * handlers may subscribe, unsubscribe or post meanwhile.
 */
#include "core/NotificationCenter.h"

#include <map>

namespace engine {
namespace {

struct Observation {
    std::string name;
    Ref* observer;
    NotificationHandler handler;
};

unsigned lastId = 0;

/// By id, which is by age.
std::map<unsigned, Observation>& observations() {
    static auto* all = new std::map<unsigned, Observation>;
    return *all;
}

}  // namespace

Subscription::Subscription(std::string_view name, Ref* observer, NotificationHandler handler) : id_(++lastId) {
    observations().emplace(id_, Observation{std::string(name), observer, std::move(handler)});
}

// Ids start at 1, so the 0 left in the source matches no entry when it is destroyed.
Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Subscription taken(std::move(other));
    // The id held before passes to `taken`, which removes its observation on return.
    std::swap(id_, taken.id_);
    return *this;
}

Subscription::~Subscription() {
    // Out of the map before the handler dies, since what it captured may hold subscriptions too.
    const auto ended = observations().extract(id_);
}

void postNotification(std::string_view name, const Dictionary& payload) {
    std::vector<unsigned> ids;
    for (const auto& [id, observation] : observations())
        if (observation.name == name) ids.push_back(id);

    for (const unsigned id : ids) {
        const auto found = observations().find(id);
        if (found == observations().end()) continue;
        // Observer and handler are both held here, since the handler may end its own subscription
        // and so erase the entry.
        const Retained<Ref> observer = found->second.observer;
        const NotificationHandler handler = found->second.handler;
        handler(payload);
    }
}

}  // namespace engine
