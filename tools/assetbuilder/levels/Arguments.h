#pragma once

#include "assetbuilder/levels/Draft.h"
#include "assetbuilder/levels/Script.h"

namespace levels {

/// The words of a statement, taken from left to right; `key=value` words may stand anywhere among them.
class Arguments {
public:
    Arguments(const Statement& statement, const Variables& variables);

    const Statement& statement() const { return statement_; }
    bool empty() const { return next_.empty(); }
    const std::string& peek() const { return statement_.words[position()]; }
    /// Of the next word in its line. Throws when there is none.
    std::size_t position() const;

    std::string word();
    /// Takes the next word if it is this one.
    bool take(std::string_view expected);
    double number() { return evaluate(word(), variables_); }
    /// `x` or `x,y`.
    Place place();
    /// `x,y`.
    Point point();

    std::optional<std::string> option(const std::string& key);
    double option(const std::string& key, double otherwise);
    /// Throws on anything that has not been taken.
    void finish() const;

private:
    const Statement& statement_;
    const Variables& variables_;
    std::vector<std::size_t> next_;  // the next one last
    std::map<std::string, std::string> options_;
};

}  // namespace levels
