#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// What the command lines of the game and of the tools that play it have in common.
struct HostOptions {
    int width = 1280;
    int height = 720;
    std::string language = {};
    std::string dataDirectory = {};

    /// Takes `--size`, `--lang` or `--data`; false for another option or an unusable value.
    bool set(std::string_view option, std::string_view value);

    /// Why `set` refused an option and its value (null when there was none), in the player's words: the option is
    /// unknown, it needs a value, or the values it takes.
    static std::string refusal(std::string_view option, const char* value);
};

/// The folder "assets" beside the running program.
std::string assetsDirectory();

/// Empty when a file can be made in the folder, which is made first when it is missing; else the reason. It tries, as
/// a save would: the folder's mode alone says nothing to a user who may ignore it.
std::string whyFolderIsNotWritable(const std::string& folder);

/// Locks the folder until the process ends. False while another process holds its lock: two copies of the game that
/// both save would each write over the other's progress.
bool holdFolder(const std::string& folder);

}  // namespace desktop
