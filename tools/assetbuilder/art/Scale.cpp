/*
 * Reads a scale, which is either one of a few names or two positive numbers, the smaller art's
 * first.
 */
#include "assetbuilder/art/Scale.h"

#include "assetbuilder/core/Text.h"

namespace assets {

namespace {

constexpr std::pair<std::string_view, Scale> kNamedScales[] = {
    {"world", {0.5, 1}},
    {"window", {0.76, 1.28}},
    {"screen", {0.75, 1.5}},
    {"scenery", {0.75, 1.245}},
};

}  // namespace

Scale parseScale(std::string_view text) {
    for (const auto& [name, scale] : kNamedScales) {
        if (name == text) return scale;
    }
    std::string pair(text);
    // Without its brackets the text of a JSON array reads like a bare pair.
    std::erase_if(pair, [](char c) { return c == '[' || c == ']'; });
    // Counting the words first turns a misspelt name into the error below.
    if (splitWords(pair).size() == 2) {
        const std::vector<double> numbers = parseNumbers(pair);
        if (numbers[0] > 0 && numbers[1] > 0) return {numbers[0], numbers[1]};
    }
    throw std::runtime_error('"' + std::string(text) + "\" is not a scale");
}

Scale parseScale(const Json& value) {
    return parseScale(value.isArray() ? value.text() : value.string());
}

}  // namespace assets
