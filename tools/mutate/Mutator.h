#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace mutate {

/// Spoils a file's bytes in the ways that a cut download, a bad disk or a careless editor would. The same seed always
/// spoils the same file the same way, so that a fault found once is found again.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// One to four changes, each of any kind.
    std::string spoil(std::string bytes);

private:
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    /// A range that starts inside the text, mostly short.
    std::pair<std::size_t, std::size_t> range(const std::string& bytes);

    void flipBit(std::string& bytes);
    void setByte(std::string& bytes);
    void insertBytes(std::string& bytes);
    void deleteRange(std::string& bytes);
    void duplicateRange(std::string& bytes);
    void truncate(std::string& bytes);
    void replaceNumber(std::string& bytes);
    void swapTokens(std::string& bytes);
    /// Two words or numbers change places.
    void swapWords(std::string& bytes);
    void dropToken(std::string& bytes);
    void copyLine(std::string& bytes);

    std::mt19937_64 random_;
};

/// The seed of one input, from the run's seed, the format's name and the input's number.
std::uint64_t inputSeed(std::uint64_t runSeed, const std::string& format, std::uint64_t input);

}  // namespace mutate
