#pragma once

#include <cstdarg>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string, for patterns that are written in the code.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// Takes a finite number, and any blanks before it, off the front of the text, whatever the locale.
std::optional<double> takeNumber(std::string_view& text);

/// For patterns that come from a file: each "%s" or "%d" takes the next argument, and any other "%" is a character.
std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);

/// Malformed bytes decode as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// At most `characters` characters of the text, never cut inside one.
std::string_view truncateUtf8(std::string_view text, std::size_t characters);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace engine
