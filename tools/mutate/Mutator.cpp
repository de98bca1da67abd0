#include "mutate/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace mutate {
namespace {

/// Beyond this a file stops being a plausible asset and only slows the run.
constexpr std::size_t kLargestInput = 4 << 20;

/// What a number in a file may become: the edges of every type that a reader might keep it in.
constexpr std::array<std::string_view, 24> kExtremeNumbers{
    "1e308",
    "-1e308",
    "1e309",
    "-1",
    "0",
    "-0",
    "NaN",
    "nan",
    "inf",
    "-inf",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "9223372036854775808",
    "-9223372036854775809",
    "1e-320",
    "999999999",
    "3.4e38",
    "1e39",
    "0x7fffffff",
    "65536",
    "-65536",
    "",
};

/// Characters that mean something to one of the readers.
constexpr std::string_view kSyntax = "\"'<>{}[]()/\\=:;,.#&\n\t \0\xff\xc3";

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' || c == '+';
}

/// The token around a place: a word or number, or one other character.
std::pair<std::size_t, std::size_t> tokenAt(const std::string& bytes, std::size_t at) {
    if (!isWordCharacter(bytes[at])) return {at, 1};
    std::size_t begin = at, end = at;
    while (begin > 0 && isWordCharacter(bytes[begin - 1])) --begin;
    while (end < bytes.size() && isWordCharacter(bytes[end])) ++end;
    return {begin, end - begin};
}

}  // namespace

std::uint64_t inputSeed(std::uint64_t runSeed, const std::string& format, std::uint64_t input) {
    std::uint64_t hash = 1469598103934665603ull ^ runSeed;  // FNV-1a, then a mix of the number
    for (const char c : format) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash ^= input * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 31;
    return hash * 0xBF58476D1CE4E5B9ull;
}

std::string Mutator::spoil(std::string bytes) {
    using Change = void (Mutator::*)(std::string&);
    constexpr std::array<Change, 10> kChanges{
        &Mutator::flipBit,        &Mutator::setByte,  &Mutator::insertBytes,   &Mutator::deleteRange,
        &Mutator::duplicateRange, &Mutator::truncate, &Mutator::replaceNumber, &Mutator::swapTokens,
        &Mutator::dropToken,      &Mutator::copyLine,
    };
    // Half the inputs keep the file's syntax, changing only its numbers and words, so that they reach the code
    // behind the parser; the rest mostly change tokens, now and then bytes.
    const bool keepsSyntax = below(2) == 0;
    for (std::size_t count = 1 + below(4); count > 0; --count) {
        if (keepsSyntax)
            below(2) ? replaceNumber(bytes) : swapWords(bytes);
        else
            (this->*kChanges[below(3) == 0 ? below(kChanges.size()) : 6 + below(4)])(bytes);
        if (bytes.size() > kLargestInput) bytes.resize(kLargestInput);
    }
    return bytes;
}

std::pair<std::size_t, std::size_t> Mutator::range(const std::string& bytes) {
    const std::size_t begin = below(bytes.size());
    const std::size_t longest = below(8) == 0 ? bytes.size() : 16;
    return {begin, std::min(bytes.size() - begin, 1 + below(longest))};
}

void Mutator::flipBit(std::string& bytes) {
    if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
}

void Mutator::setByte(std::string& bytes) {
    if (bytes.empty()) return;
    const char value = below(2) ? kSyntax[below(kSyntax.size())] : static_cast<char>(below(256));
    bytes[below(bytes.size())] = value;
}

void Mutator::insertBytes(std::string& bytes) {
    std::string inserted;
    for (std::size_t count = 1 + below(8); count > 0; --count)
        inserted += below(2) ? kSyntax[below(kSyntax.size())] : static_cast<char>(below(256));
    bytes.insert(below(bytes.size() + 1), inserted);
}

void Mutator::deleteRange(std::string& bytes) {
    if (bytes.empty()) return;
    const auto [begin, length] = range(bytes);
    bytes.erase(begin, length);
}

void Mutator::duplicateRange(std::string& bytes) {
    if (bytes.empty()) return;
    const auto [begin, length] = range(bytes);
    const std::string piece = bytes.substr(begin, length);
    // Sometimes a great many times over: a list that claims or holds a huge count.
    const std::size_t times = below(4) == 0 ? 1 + below(2000) : 1;
    std::string copies;
    for (std::size_t i = 0; i < times && copies.size() < kLargestInput; ++i) copies += piece;
    bytes.insert(below(bytes.size() + 1), copies);
}

void Mutator::truncate(std::string& bytes) {
    bytes.resize(below(bytes.size() + 1));
}

void Mutator::replaceNumber(std::string& bytes) {
    // The first digit at or after a random place, and the whole number around it.
    std::size_t at = bytes.find_first_of("0123456789", below(bytes.size()));
    if (at == std::string::npos) at = bytes.find_first_of("0123456789");
    if (at == std::string::npos) return;
    std::size_t begin = at, end = at;
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(bytes[begin - 1])) || bytes[begin - 1] == '-'))
        --begin;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == '.' ||
                                  bytes[end] == 'e' || bytes[end] == '-'))
        ++end;
    bytes.replace(begin, end - begin, kExtremeNumbers[below(kExtremeNumbers.size())]);
}

void Mutator::swapTokens(std::string& bytes) {
    if (bytes.empty()) return;
    auto first = tokenAt(bytes, below(bytes.size()));
    auto second = tokenAt(bytes, below(bytes.size()));
    if (first.first > second.first) std::swap(first, second);
    if (first.first + first.second > second.first) return;  // they overlap
    const std::string later = bytes.substr(second.first, second.second);
    const std::string earlier = bytes.substr(first.first, first.second);
    bytes.replace(second.first, second.second, earlier);
    bytes.replace(first.first, first.second, later);
}

void Mutator::swapWords(std::string& bytes) {
    std::vector<std::size_t> places;
    for (int tries = 0; tries < 16 && places.size() < 2; ++tries)
        if (const std::size_t at = below(bytes.size()); !bytes.empty() && isWordCharacter(bytes[at]))
            places.push_back(at);
    if (places.size() < 2) return;
    auto first = tokenAt(bytes, std::min(places[0], places[1]));
    auto second = tokenAt(bytes, std::max(places[0], places[1]));
    if (first.first + first.second > second.first) return;  // the same word
    const std::string later = bytes.substr(second.first, second.second);
    bytes.replace(second.first, second.second, bytes.substr(first.first, first.second));
    bytes.replace(first.first, first.second, later);
}

void Mutator::dropToken(std::string& bytes) {
    if (bytes.empty()) return;
    const auto [begin, length] = tokenAt(bytes, below(bytes.size()));
    bytes.erase(begin, length);
}

void Mutator::copyLine(std::string& bytes) {
    if (bytes.empty()) return;
    const std::size_t from = bytes.rfind('\n', below(bytes.size())) + 1;  // 0 when there is none before
    const std::size_t end = bytes.find('\n', from);
    const std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
    const std::size_t to = bytes.rfind('\n', below(bytes.size())) + 1;
    bytes.insert(to, line);
}

}  // namespace mutate
