/*
 * Keeps the one Host, made on first use and never destroyed, and tells the time by its clock.
 */
#include "platform/Host.h"

#include <ctime>

namespace engine {

Host& host() {
    static auto* instance = new Host;
    return *instance;
}

std::int64_t wallClock() {
    return host().clock ? host().clock() : std::time(nullptr);
}

}  // namespace engine
