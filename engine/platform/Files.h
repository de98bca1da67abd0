#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// Folders below the assets in which a relative name is looked up, in order; the assets' own folder comes last.
void setSearchPaths(std::vector<std::string> paths);

/// The absolute path of an existing file, else an empty text. An absolute name is only checked.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);

/// The whole file; logs one error when it is missing or unreadable.
std::optional<std::string> read(std::string_view name);
/// The whole file at a path that `fullPath` gave; logs nothing, so that any thread may call it.
std::optional<std::string> readQuietly(const std::string& path);

/// Where the game may write, with a closing separator.
std::string writableDirectory();

/// Replaces a file whole or not at all: writes beside it, flushes to the disk and renames. Logs nothing; after a
/// failure `errno` says why. Writes nothing, and succeeds, while the host's writable directory is taken.
[[nodiscard]] bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine::files
