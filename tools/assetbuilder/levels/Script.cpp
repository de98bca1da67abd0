/*
 * Reads the indented text of a level into a tree of statements, and works out the arithmetic in
 * its words. `parseScript` keeps a stack of the statements that can still take children.
 * `evaluate` hands an expression to a calculator with one method for each level of precedence,
 * which eats the text from the front.
 */
#include "assetbuilder/levels/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace levels {

namespace {

// Limits the final result, not the steps on the way. The test is written so that a NaN fails it
// too, as 0/0 would give.
constexpr double kLargestNumber = 1000;

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    double result() {
        const double value = sum();
        if (!rest_.empty() || !(std::abs(value) <= kLargestNumber)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument('"' + std::string(text_) + "\" is not a number"); }

    bool take(char sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // A minus is left in place for `factor` to take as a sign, so 5-2*3 is added up as 5 + (-2 *
    // 3) = -1.
    double sum() {
        double value = product();
        while (rest_.starts_with('-') || take('+')) value += product();
        return value;
    }

    double product() {
        double value = factor();
        for (bool times; (times = take('*')) || take('/');) value = times ? value * factor() : value / factor();
        return value;
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail();
            return value;
        }
        // The word ends at the next operator, so 1e-3 is cut to 1e and refused. Variables are
        // looked up before numbers.
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/()"));
        rest_.remove_prefix(word.size());
        if (const auto variable = variables_.find(word); variable != variables_.end()) return variable->second;
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) fail();
        return value;
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::vector<Statement> parseScript(const std::string& text) {
    Statement root;
    // The root's indent of -1 is below that of any line, so it is never popped.
    std::vector<std::pair<int, Statement*>> open = {{-1, &root}};
    int number = 0;
    for (const std::string& line : splitAt(text, '\n')) {
        std::istringstream words(line.substr(0, line.find('#')));
        Statement statement{++number, {std::istream_iterator<std::string>(words), {}}};
        if (statement.words.empty()) continue;
        const int indent = static_cast<int>(line.find_first_not_of(" \t"));
        while (open.back().first >= indent) open.pop_back();
        // Statements at this indent or deeper are already popped, so no pointer into this body is
        // left when it grows and moves its elements. After indents 0 and 4, a line at 2 goes under
        // the one at 0.
        open.emplace_back(indent, &open.back().second->body.emplace_back(std::move(statement)));
    }
    return std::move(root.body);
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    // An empty piece in the middle is kept, but not one after a final separator: `a,,b` gives
    // three pieces and `a,` gives one.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

double evaluate(std::string_view expression, const Variables& variables) {
    return Calculator(expression, variables).result();
}

}  // namespace levels
