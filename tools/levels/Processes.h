#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// The game is made of singletons, so a clean copy of it is a forked process.
namespace levels {

using Work = std::function<std::string()>;

/// Nothing when the child crashed or threw.
std::optional<std::string> runInChild(const Work& work);

template <class T>
requires std::is_trivially_copyable_v<T> std::optional<T> computeInChild(const std::function<T()>& work) {
    const auto bytes = runInChild([&] {
        const T value = work();
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    });
    if (!bytes) return std::nullopt;
    T value;
    std::memcpy(&value, bytes->data(), sizeof value);
    return value;
}

/// Runs each in a child, so many at a time, and hands over their results in order.
void runInChildren(const std::vector<Work>& works, int atOnce,
                   const std::function<void(std::size_t index, const std::optional<std::string>& result)>& report);

/// Of this process and of the children that have ended.
double processorSeconds();

}  // namespace levels
