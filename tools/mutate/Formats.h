#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {
class Driver;
}

namespace mutate {

/// A good file to spoil: its name as the game asks for it, and its bytes.
struct Sample {
    std::string name;
    std::string bytes;
};

/// What became of one spoiled file.
struct Verdict {
    bool accepted = false;
    /// Part of the file's name, which a refusal's log line must hold.
    std::string blame;
};

/// One kind of file and the road by which the game reads it.
struct Format {
    std::string name;
    std::vector<Sample> samples;
    /// Lays the spoiled bytes where the game will look for them and has the game read and use them.
    /// Each input runs in a copy of the game whose overlay and data folders are its own and empty.
    std::function<Verdict(const Sample& sample, const std::string& spoiled, std::uint64_t input)> feed;
};

/// Every format, with its samples from the built assets. The game must have been launched and be on its map.
std::vector<Format> allFormats(playtest::Driver& driver);

/// Writes a file below a folder, making the folders on the way.
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace mutate
