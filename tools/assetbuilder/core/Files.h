#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Path = std::filesystem::path;

/// A failure that already names the file at fault.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, const std::string& reason) : std::runtime_error(file.string() + ": " + reason) {}
};

/// Runs `work`, and lays at `file`'s door any failure that names no file yet.
template <typename Work>
auto blame(const Path& file, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const Path& file);

/// Makes the folders on the way, and never leaves half a file behind.
void writeFile(const Path& file, std::string_view bytes);

/// The files below `folder` with this extension (".svg"), sorted; none when there is no such folder.
std::vector<Path> findFiles(const Path& folder, std::string_view extension);

}  // namespace assets
