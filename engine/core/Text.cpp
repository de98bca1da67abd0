/*
 * Formats text, fills in patterns, and reads numbers and UTF-8. The number and character readers
 * shorten the view they are given past what they consumed, so a caller can carry on with the rest.
 * Decoding and truncating share one character reader and therefore count malformed text alike.
 */
#include "core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

/// Takes one character, or one malformed run of bytes, off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 1110 0010, so three bytes. None means ASCII,
    // and a single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Masks off the length marker: for three bytes 0x7F >> 3 is 0x0F, so 0xE2 contributes 2.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, since it may begin a valid
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Also refuses forms longer than needed: 0xC0 0x80 decodes to 0, below the 0x80 where two
    // bytes begin.
    return code < kLowestOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    // Formatting uses up an argument list, so the measuring pass gets a copy.
    std::va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::optional<double> takeNumber(std::string_view& text) {
    // For blanks alone the search gives npos, which the minimum turns into an empty rest that
    // fails to parse.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` accepts a minus sign but no plus.
    if (rest.starts_with('+')) rest.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    // The caller's text is shortened only on success; a failed read leaves it, blanks included.
    text = rest.substr(end - rest.data());
    return number;
}

std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    const auto* next = arguments.begin();
    while (!pattern.empty()) {
        if (pattern.starts_with("%s") || pattern.starts_with("%d")) {
            // Once the arguments run out, further placeholders vanish. Inserted text is not
            // searched for placeholders.
            if (next != arguments.end()) text += *next++;
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string_view truncateUtf8(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
