/*
 * Splits a statement into plain words, taken one at a time, and key=value options, taken by name.
 * Readers such as place build on word and evaluate, and what is taken is removed, so that finish,
 * called last, can reject leftovers. The statement and the variables are held by reference and
 * must outlive the object.
 */
#include "assetbuilder/levels/Arguments.h"

namespace levels {

Arguments::Arguments(const Statement& statement, const Variables& variables)
    : statement_(statement), variables_(variables) {
    // Walking backwards puts the first word at the end of next_, where pop_back takes it cheaply.
    // If a key is repeated, its leftmost value is stored last and wins.
    for (std::size_t i = statement.words.size(); i-- > 0;) {
        const std::string& text = statement.words[i];
        if (const std::size_t equals = text.find('='); equals != text.npos)
            options_[text.substr(0, equals)] = text.substr(equals + 1);
        else
            next_.push_back(i);
    }
}

std::size_t Arguments::position() const {
    if (empty()) throw std::invalid_argument("it ends too early");
    return next_.back();
}

std::string Arguments::word() {
    std::string text = peek();
    next_.pop_back();
    return text;
}

bool Arguments::take(std::string_view expected) {
    if (empty() || peek() != expected) return false;
    next_.pop_back();
    return true;
}

// "3,4.5" gives x 3 and y 4.5; "3" leaves y unset, which point refuses.
Place Arguments::place() {
    const std::string text = word();
    const std::size_t comma = text.find(',');
    Place place{evaluate(text.substr(0, comma), variables_), {}};
    if (comma != text.npos) place.y = evaluate(text.substr(comma + 1), variables_);
    return place;
}

Point Arguments::point() {
    const Place at = place();
    if (!at.y) throw std::invalid_argument("a point is written x,y");
    return {at.x, *at.y};
}

// Taking an option removes it, so asking for the same key again finds nothing.
std::optional<std::string> Arguments::option(const std::string& key) {
    const auto entry = options_.extract(key);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

double Arguments::option(const std::string& key, double otherwise) {
    const auto text = option(key);
    return text ? evaluate(*text, variables_) : otherwise;
}

void Arguments::finish() const {
    if (!empty()) throw std::invalid_argument('"' + peek() + "\" is one word too many");
    if (!options_.empty()) throw std::invalid_argument("there is no option \"" + options_.begin()->first + '"');
}

}  // namespace levels
