#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "platform/Files.h"

namespace engine {

/// Logs why a file is of no use, and is the reader's empty answer.
inline std::nullopt_t rejectFile(std::string_view file, const std::string& reason) {
    logError("%s: %s", std::string(file).c_str(), reason.c_str());
    return std::nullopt;
}

/// What `T::read` makes of a file, read once and kept for good. Null for a bad file, which is tried again next time.
template <class T>
T* readCached(std::string_view file) {
    static auto* cache = new std::map<std::string, T>;
    std::string path = files::fullPath(file);
    if (const auto found = cache->find(path); found != cache->end()) return &found->second;

    std::optional<T> content = T::read(file);
    return content ? &cache->emplace(std::move(path), std::move(*content)).first->second : nullptr;
}

/// The name of a file that lies in the same folder as an existing one.
inline std::string fileBeside(std::string_view file, std::string_view name) {
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

}  // namespace engine
