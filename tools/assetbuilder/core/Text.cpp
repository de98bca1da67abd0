/*
 * Formats and parses the plain numbers and word lists that sources and outputs hold.
 */
#include "assetbuilder/core/Text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace assets {

std::string formatNumber(double value) {
    std::string text = std::to_string(value);
    // The decimal point stops the erasing, so 100 keeps its zeros: "100.000000" becomes "100." and
    // then "100". A tiny negative value ends as "-0", which is turned into "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

std::vector<std::string> splitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string> words;
    // Runs of separators count as one, so "1, 2" gives two words.
    for (std::size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kSeparators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) {
        const char* end = word.data() + word.size();
        double& number = numbers.emplace_back();
        // The end check rejects "12px"; from_chars accepts "inf" and "nan", so those need the
        // second check.
        if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
            throw std::runtime_error('"' + word + "\" is not a number");
        }
    }
    return numbers;
}

}  // namespace assets
