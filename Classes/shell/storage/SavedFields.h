#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

// Save files hold every number as text, and a flag as the presence of its key.

/// The number that a saved text holds whole, such as "12" or "-0.5"; nothing for another text or another kind.
template <class Number>
std::optional<Number> savedNumber(const engine::Value& value) {
    const auto* text = value.getIf<std::string>();
    if (!text) return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
    return number;
}

/// Leaves `field` alone unless the key holds the text of a whole number in the given range. False when the key is
/// there and its value was left out.
template <class Integer>
bool readSavedNumber(const engine::Dictionary& saved, std::string_view key, Integer& field,
                     std::type_identity_t<Integer> lowest = 0,
                     std::type_identity_t<Integer> highest = std::numeric_limits<Integer>::max()) {
    const engine::Value* value = saved.find(key);
    if (!value) return true;
    const std::optional<Integer> number = savedNumber<Integer>(*value);
    if (!number || *number < lowest || *number > highest) return false;
    field = *number;
    return true;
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

/// Reads one dictionary of a save, and names in `leftOut` each of its values that no game writes and that the next
/// save would therefore lose: one of the wrong kind or out of range, and, when the reader ends, one under a key that
/// it never asked for.
class SavedReader {
public:
    SavedReader(const engine::Dictionary& saved, std::string section, std::vector<std::string>& leftOut)
        : saved_(saved), section_(std::move(section)), leftOut_(leftOut) {}
    SavedReader(const SavedReader&) = delete;
    SavedReader& operator=(const SavedReader&) = delete;
    ~SavedReader() {
        for (const auto& [key, value] : saved_)
            if (!asked_.contains(key)) leaveOut(key);
    }

    /// The value under the key, or null when there is none.
    const engine::Value* value(std::string_view key) {
        asked_.emplace(key);
        return saved_.find(key);
    }

    template <class Integer>
    void number(std::string_view key, Integer& field, std::type_identity_t<Integer> lowest = 0,
                std::type_identity_t<Integer> highest = std::numeric_limits<Integer>::max()) {
        asked_.emplace(key);
        if (!readSavedNumber(saved_, key, field, lowest, highest)) leaveOut(key);
    }

    /// Present with any value.
    bool flag(std::string_view key) { return value(key) != nullptr; }

    void leaveOut(std::string_view key) { leftOut_.push_back(section_ + std::string(key)); }

private:
    const engine::Dictionary& saved_;
    const std::string section_;
    std::vector<std::string>& leftOut_;
    std::set<std::string, std::less<>> asked_;
};
