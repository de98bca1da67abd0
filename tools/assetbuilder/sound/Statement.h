#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assets::sound {

/// One line of a sound source, `keyword word… key=value…`, with the indented lines under it.
struct Statement {
    int line = 0;
    std::vector<std::string> words;  // never empty: the first is the keyword
    std::map<std::string, std::string> options;
    std::vector<Statement> body;

    const std::string& keyword() const { return words.front(); }
    const std::string& name() const;
    bool has(const std::string& key) const { return options.contains(key); }
    const std::string& text(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    double positive(const std::string& key) const;
    std::vector<double> numbers(const std::string& key, char separator) const;

    /// Fails on any option that is not among the space-separated `keys`, so that a typo is not silently ignored.
    void allowOnly(std::string_view keys) const;
    [[noreturn]] void fail(const std::string& reason) const;
};

std::vector<Statement> parseSource(const std::string& source);

/// The statement `keyword name` of `source`; `user` is blamed when there is none.
const Statement& findStatement(const std::vector<Statement>& source, std::string_view keyword, const std::string& name,
                               const Statement& user);

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace assets::sound
