#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Geometry.h"

namespace engine {

class Value;
using Array = std::vector<Value>;

/// Values by text key, in the order in which the keys were first set.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);
    Dictionary(const Dictionary&);
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(const Dictionary&);
    Dictionary& operator=(Dictionary&&) noexcept;
    ~Dictionary();
    bool operator==(const Dictionary& other) const;

    /// A missing key reads as a null value.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    Value& set(std::string_view key, Value value);

    bool empty() const;
    std::size_t size() const;
    const Entry* begin() const;
    const Entry* end() const;

private:
    std::vector<Entry> entries_;
};

/// One value of a property list, a JSON text or a notification. Reading it as another kind never fails:
/// texts convert to numbers and points, and everything else reads as zero or empty.
class Value {
public:
    using Null = std::monostate;

    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Vec2 point);
    Value(Array array);
    Value(Dictionary dictionary);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    bool operator==(const Value& other) const;

    /// The content when it is exactly a `T`, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&content_);
    }
    template <class T>
    T* getIf() {
        return std::get_if<T>(&content_);
    }
    bool isNull() const { return getIf<Null>() != nullptr; }

    /// True for a non-zero number and for the text "true".
    bool asBool() const;
    /// Whole numbers are cut toward zero and held within their type's range.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// Reads the text "{x,y}".
    Vec2 asPoint() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

private:
    std::variant<Null, bool, double, std::string, Vec2, Array, Dictionary> content_;
};

}  // namespace engine
