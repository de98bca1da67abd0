#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class JavaBridge;
class Plugin;

/// What the program round the game provides. It fills this in before the game starts.
struct Host {
    std::string assetsDirectory;
    /// Files here take the place of assets of the same path; may be empty.
    std::string overlayDirectory;
    std::string writableDirectory;
    /// Another copy of the game is using the writable directory: this one writes nothing there and moves nothing.
    bool writableDirectoryTaken = false;
    /// Two letters, such as "en".
    std::string language = "en";
    /// Seconds since the epoch; the system's clock when empty.
    std::function<std::int64_t()> clock;
    std::shared_ptr<JavaBridge> java;
    std::map<std::string, std::shared_ptr<Plugin>, std::less<>> plugins;
};

Host& host();

/// The host's wall clock, in whole seconds since the epoch.
std::int64_t wallClock();

}  // namespace engine
