#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// For what should never happen in a sound installation: a bad file, a missing asset, a failed save.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// Error lines since the process started.
int loggedErrorCount();

/// Lines go to the standard error stream until a host sets another sink; an empty one restores that.
void setLogSink(std::function<void(LogLevel, std::string_view line)> sink);

}  // namespace engine
