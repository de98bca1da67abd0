/*
 * Parses the text of a sound source into statements and gives typed access to their words and
 * options. parseSource builds two levels, headings and the indented lines under them, and
 * findStatement later resolves references between headings by name. Every error goes through fail,
 * which throws with the line number, so callers can use a returned value without checking it.
 */
#include "assetbuilder/sound/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assets::sound {
namespace {

constexpr std::string_view kHeadings[] = {"sound", "recipe", "tune", "track", "chords", "pattern"};

Statement parseLine(const std::string& text, int line) {
    Statement statement;
    statement.line = line;
    std::istringstream stream(text);
    for (std::string word; stream >> word && !word.starts_with('#');) {
        // The first word is the keyword even if it contains "=". Later ones are split at their
        // first "=", and a repeated option keeps its last value. A "#" starts a comment only at
        // the beginning of a word, so "F#4" survives.
        const size_t equals = word.find('=');
        if (equals == std::string::npos || statement.words.empty()) {
            statement.words.push_back(word);
        } else {
            statement.options[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return statement;
}

}  // namespace

const std::string& Statement::name() const {
    if (words.size() < 2) fail(keyword() + " needs a name");
    return words[1];
}

const std::string& Statement::text(const std::string& key) const {
    if (!has(key)) fail(keyword() + " needs " + key);
    return options.at(key);
}

double Statement::number(const std::string& key, double fallback) const {
    // Options contain no spaces, since the line was split at whitespace, so this reads the whole
    // text as one number.
    return has(key) ? numbers(key, ' ').front() : fallback;
}

double Statement::positive(const std::string& key) const {
    const double value = numbers(key, ' ').front();
    if (value <= 0) fail(key + " must be above 0");
    return value;
}

// The result has at least one value, as split returns at least one item. "200>800" gives 200 and
// 800, but "200>" fails on its empty last item.
std::vector<double> Statement::numbers(const std::string& key, char separator) const {
    std::vector<double> values;
    for (const std::string& item : split(text(key), separator)) {
        double value = 0;
        const char* end = item.data() + item.size();
        const auto [stop, error] = std::from_chars(item.data(), end, value);
        // from_chars stops quietly at the "x" of "3x" and accepts "inf" and "nan", hence the two
        // further checks.
        if (error != std::errc() || stop != end || !std::isfinite(value)) fail("'" + item + "' is not a number");
        values.push_back(value);
    }
    return values;
}

void Statement::allowOnly(std::string_view keys) const {
    const std::vector<std::string> known = split(keys, ' ');
    for (const auto& [key, value] : options) {
        if (std::ranges::find(known, key) == known.end()) fail(keyword() + " has no option " + key);
    }
}

void Statement::fail(const std::string& reason) const {
    throw std::runtime_error("line " + std::to_string(line) + ": " + reason);
}

std::vector<Statement> parseSource(const std::string& source) {
    std::vector<Statement> statements;
    int line = 0;
    for (const std::string& text : split(source, '\n')) {
        Statement statement = parseLine(text, ++line);
        // Blank and comment lines are dropped here but still counted, so that line numbers match
        // the source. Past this point `text` has a first character and the statement a keyword.
        if (statement.words.empty()) continue;
        const bool indented = text.front() == ' ' || text.front() == '\t';
        if (indented && statements.empty()) statement.fail("an indented line needs a heading");
        if (!indented && std::ranges::count(kHeadings, statement.keyword()) == 0) {
            statement.fail("'" + statement.keyword() + "' is not a kind of heading");
        }
        (indented ? statements.back().body : statements).push_back(std::move(statement));
    }
    return statements;
}

// The first match wins. The result refers into `source`, which must therefore outlive it and stay
// unchanged.
const Statement& findStatement(const std::vector<Statement>& source, std::string_view keyword, const std::string& name,
                               const Statement& user) {
    for (const Statement& statement : source) {
        if (statement.keyword() == keyword && statement.name() == name) return statement;
    }
    user.fail("there is no " + std::string(keyword) + " " + name);
}

// Keeps empty items: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> items(1);
    for (char character : text) {
        if (character == separator) {
            items.emplace_back();
        } else {
            items.back() += character;
        }
    }
    return items;
}

}  // namespace assets::sound
