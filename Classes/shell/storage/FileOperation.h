#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Value.h"

/// The save files: one dictionary each, as JSON scrambled with the build's key, in the writable directory.
class FileOperation {
public:
    /// Scrambles, and unscrambles.
    static void encryptionFunc(std::span<char> buffer);

    /// A save that fails is logged and leaves the old file whole.
    static void saveDicToFileWithProtection(const engine::Dictionary& dictionary, const std::string& name);

    /// Nothing for a missing file, or for a damaged one, which is set aside as "<name>.damaged", then ".damaged.2" and
    /// on, the newest with the highest number.
    /// A file that is there but can't be read ends the process: playing on would overwrite it.
    static std::optional<engine::Dictionary> readDicFromFileWithProtection(const std::string& name);

    /// For a file that was read but held values that its owner left out, which are named: a copy is kept as a damaged
    /// one would be, and the file stays until the next save replaces it.
    static void keepAside(const std::string& name, const std::vector<std::string>& leftOut);
};
