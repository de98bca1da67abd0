#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// With at most six decimals, and no trailing zeros.
std::string formatNumber(double value);

/// The words between blanks and commas.
std::vector<std::string> splitWords(std::string_view text);

/// The numbers between blanks and commas; throws on any other word.
std::vector<double> parseNumbers(std::string_view text);

}  // namespace assets
