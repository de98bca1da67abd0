#pragma once

#include <string_view>

// An object's level name, such as "wood_beam_1x4" or "decor_usa_hydrant", is words joined by "_".

constexpr std::string_view firstWord(std::string_view name) {
    return name.substr(0, name.find('_'));
}

/// Empty when the name has no more than so many words.
constexpr std::string_view afterWords(std::string_view name, int count) {
    for (; count > 0; --count) {
        const std::size_t separator = name.find('_');
        name = separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    }
    return name;
}
