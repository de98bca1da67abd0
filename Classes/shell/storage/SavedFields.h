#pragma once

#include <charconv>
#include <limits>
#include <string_view>

#include "core/Value.h"

// Save files hold every number as text, and a flag as the presence of its key.

/// Leaves `field` alone unless the key holds the text of a whole number in the given range.
template <class Integer>
void readSavedNumber(const engine::Dictionary& saved, std::string_view key, Integer& field,
                     std::type_identity_t<Integer> lowest = 0,
                     std::type_identity_t<Integer> highest = std::numeric_limits<Integer>::max()) {
    const auto* text = saved[key].getIf<std::string>();
    if (!text) return;
    Integer number{};
    const bool parsed = std::from_chars(text->data(), text->data() + text->size(), number).ec == std::errc{};
    if (parsed && number >= lowest && number <= highest) field = number;
}

inline void writeSavedFlag(engine::Dictionary& saved, std::string_view key, bool flag) {
    if (flag) saved.set(key, "true");
}

/// The dictionary under a key; whatever else is there is replaced by an empty one.
inline engine::Dictionary& savedSection(engine::Dictionary& saved, std::string_view key) {
    engine::Value* entry = saved.find(key);
    if (!entry || !entry->getIf<engine::Dictionary>()) entry = &saved.set(key, engine::Dictionary{});
    return *entry->getIf<engine::Dictionary>();
}
