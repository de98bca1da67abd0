#pragma once

#include "levels/LevelFile.h"

namespace levels {

/// What the tries of a thorough check came to.
struct Tries {
    int shakyWins = 0;
    int shakyThreeStars = 0;
    int blindWins = 0;
    int blindThreeStars = 0;

    std::string describe() const;
    /// From a text that ends in a description.
    static Tries parse(const std::string& text);
};

/// Proves a level in the real scene, on three screens. Answers a summary, and throws what is wrong.
std::string check(const LevelFile& file, bool thorough);

/// What is wrong with these levels side by side: a number, an arrangement or a building that comes too often.
std::vector<std::string> findRepeats(const std::vector<LevelFile>& files);

}  // namespace levels
