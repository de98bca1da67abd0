/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents on destruction.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace playtest {

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tumblestack-XXXXXX") {
    // Replaces the X's in place, so the separator can only be added afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("can't make the folder " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = path_ + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace playtest
