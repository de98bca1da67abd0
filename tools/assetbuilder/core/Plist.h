#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace assets {

/// A value of a property list, for writing. Dictionaries keep the order in which they were filled.
class Plist {
public:
    using Array = std::vector<Plist>;
    using Dictionary = std::vector<std::pair<std::string, Plist>>;

    Plist(bool value) : value_(value) {}
    Plist(int value) : value_(value) {}
    Plist(double value) : value_(value) {}
    Plist(const char* value) : value_(std::string(value)) {}
    Plist(std::string value) : value_(std::move(value)) {}
    Plist(Array value) : value_(std::move(value)) {}
    Plist(Dictionary value) : value_(std::move(value)) {}

    /// The text "{x,y}".
    static std::string point(double x, double y);

    /// A whole XML property list with this value as its root.
    std::string document() const;

private:
    struct Writer;
    std::variant<bool, int, double, std::string, Array, Dictionary> value_;
};

}  // namespace assets
