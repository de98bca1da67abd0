/*
 * Finds, reads and replaces files for the engine. Relative names are looked up below the host's
 * overlay and asset directories, and the paths found are remembered in one shared state until the
 * search folders or the host's directories change. Reading resolves a name first and then loads
 * the file whole; writing goes through a draft beside the target.
 */
#include "platform/Files.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "core/Log.h"
#include "platform/Host.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr Sint64 kMaxFileBytes = 256 << 20;

struct Search {
    // The empty entry stands for the root itself, so lookups work before any search path is set.
    std::vector<std::string> folders{""};
    std::vector<std::string> roots;  // those in which `found` was looked up
    std::map<std::string, std::string, std::less<>> found;
};

// The state is never destroyed, so it can still be used while static objects are torn down.
Search& search() {
    static auto* state = new Search;
    return *state;
}

// The error codes keep the file system calls from throwing; a directory counts as no file.
std::string existingFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) ? fs::absolute(path, error).lexically_normal().string() : "";
}

// Remembered paths lie below the old roots, so they are dropped when the host's directories
// change. Both roots are set together, which makes roots[1] valid whenever roots[0] is.
void followHost() {
    auto& roots = search().roots;
    if (!roots.empty() && roots[0] == host().overlayDirectory && roots[1] == host().assetsDirectory) return;
    roots = {host().overlayDirectory, host().assetsDirectory};
    search().found.clear();
}

std::string findAsset(std::string_view name) {
    // The folder outranks the root: with folders "hd" and "", the order is overlay/hd, assets/hd,
    // overlay, assets.
    for (const std::string& folder : search().folders) {
        for (const std::string& root : search().roots) {
            // An empty root would turn the name into one relative to the working directory.
            if (root.empty()) continue;
            if (std::string path = existingFile(fs::path(root) / folder / name); !path.empty()) return path;
        }
    }
    return {};
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite returns 0 for an item of no bytes, so empty content is let through separately. The
    // flush to the disk comes before the caller's rename, lest the new name point at unwritten
    // data.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed after a failed write too.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void setSearchPaths(std::vector<std::string> paths) {
    paths.emplace_back();
    search().folders = std::move(paths);
    search().found.clear();
}

std::string fullPath(std::string_view name) {
    if (name.starts_with('/')) return existingFile(name);
    followHost();
    auto& found = search().found;
    if (const auto known = found.find(name); known != found.end()) return known->second;
    std::string path = findAsset(name);
    // Only hits are remembered; a missing file is searched for again and is found once it appears.
    if (!path.empty()) found.emplace(name, path);
    return path;
}

bool exists(std::string_view name) {
    return !fullPath(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = fullPath(name);
    auto bytes = path.empty() ? std::nullopt : readQuietly(path);
    if (!bytes)
        logError("Can't read %s: the file is %s", std::string(name).c_str(), path.empty() ? "missing" : "unreadable");
    return bytes;
}

std::optional<std::string> readQuietly(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    const Sint64 size = file ? SDL_RWsize(file.get()) : -1;
    // A file that didn't open has size -1 and leaves here too. An empty file passes and gives an
    // empty text.
    if (size < 0 || size > kMaxFileBytes) return std::nullopt;
    std::string bytes(size, '\0');
    if (SDL_RWread(file.get(), bytes.data(), 1, bytes.size()) != bytes.size()) return std::nullopt;
    return bytes;
}

std::string writableDirectory() {
    std::error_code error;
    const fs::path directory = fs::absolute(host().writableDirectory.empty() ? "." : host().writableDirectory, error);
    fs::create_directories(directory, error);  // a failure shows when something is written there
    // Joining an empty name adds the closing separator.
    return (directory / "").string();
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
    if (host().writableDirectoryTaken) return true;  // the host has told the player that nothing is saved
    const std::string draft = path + ".tmp";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    // unlink may overwrite errno, which the caller reads for the reason.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    return false;
}

}  // namespace engine::files
