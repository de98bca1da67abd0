#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// With a closing separator.
    const std::string& path() const { return path_; }
    /// Writes a file, and the folders on the way to it; answers its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace playtest
