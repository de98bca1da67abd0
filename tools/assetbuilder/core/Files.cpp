/*
 * Reads, writes and lists files in binary and in a fixed order, and reports an unreadable or
 * unwritable file as a SourceError.
 */
#include "assetbuilder/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assets {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "can't be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const Path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows up in the check below and not after the
    // rename.
    stream.close();
    if (!stream) throw SourceError(file, "can't be written");
    // The partial file lies in the same folder, so the rename replaces the old file in one step.
    fs::rename(partial, file);
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes builds repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace assets
