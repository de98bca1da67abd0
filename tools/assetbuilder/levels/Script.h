#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

/// A mistake on a line of a level's source.
struct LineError : std::runtime_error {
    LineError(int line, const std::string& reason) : runtime_error("line " + std::to_string(line) + ": " + reason) {}
};

/// A line of a level's source, and the lines that are indented under it.
struct Statement {
    int line = 0;
    std::vector<std::string> words{};
    std::vector<Statement> body{};
};

/// Leaves out blank lines, and comments from a `#` on.
std::vector<Statement> parseScript(const std::string& text);

std::vector<std::string> splitAt(std::string_view text, char separator);

using Variables = std::map<std::string, double, std::less<>>;

/// Numbers and variables with `+ - * /` and brackets, without blanks. Throws on anything else.
double evaluate(std::string_view expression, const Variables& variables);

}  // namespace levels
