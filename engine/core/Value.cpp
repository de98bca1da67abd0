/*
 * Stores dynamic values and converts them when they are read. The integer, float and flag readings
 * all go through `asDouble`, which parses text when the content is neither a number nor a flag.
 * Readings that return a reference fall back on a shared empty object. A dictionary keeps its
 * entries in a vector and searches it from the front, which preserves their order but makes each
 * lookup slower as it grows.
 */
#include "core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"

namespace engine {
namespace {

// The empty object is made once per type and never destroyed, so a returned reference cannot
// dangle as one to a temporary would.
template <class T>
const T& orEmpty(const T* value) {
    static const T* const empty = new T();
    return value ? *value : *empty;
}

// A number out of the integer's range, as a damaged file may hold, would otherwise be undefined behaviour.
template <class Integer>
Integer toInteger(double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN would fail both comparisons below and reach the cast.
    if (std::isnan(number)) return 0;
    // The equal case matters for int64: its maximum rounds up to 2^63 as a double, which no longer
    // fits.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(number);
}

// Clamped first, as converting a double beyond the float range is undefined: 1e300 becomes the
// largest float.
float toFloat(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

// Without the mark the text stays as it was; with it, the mark is gone even if no number follows.
std::optional<double> takeNumberAfter(char mark, std::string_view& text) {
    const std::size_t at = text.find_first_not_of(' ');
    if (at == text.npos || text[at] != mark) return std::nullopt;
    text.remove_prefix(at + 1);
    return takeNumber(text);
}

}  // namespace

// Defined here because an entry holds a Value, which is still incomplete where the class is
// declared.
Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary&) = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

// Through a copy, since `other` may lie inside this one.
Dictionary& Dictionary::operator=(const Dictionary& other) {
    return *this = Dictionary(other);
}

// Order does not count. Keys are unique, so with equal sizes checking one direction is enough.
bool Dictionary::operator==(const Dictionary& other) const {
    return size() == other.size() && std::ranges::all_of(entries_, [&](const Entry& entry) {
               const Value* value = other.find(entry.first);
               return value && *value == entry.second;
           });
}

const Value& Dictionary::operator[](std::string_view key) const {
    return orEmpty(find(key));
}

const Value* Dictionary::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
}

Value* Dictionary::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

// The returned reference holds until another key is added, since the vector may then move its
// entries.
Value& Dictionary::set(std::string_view key, Value value) {
    if (Value* existing = find(key)) return *existing = std::move(value);
    return entries_.emplace_back(std::string(key), std::move(value)).second;
}

bool Dictionary::empty() const {
    return entries_.empty();
}

std::size_t Dictionary::size() const {
    return entries_.size();
}

const Dictionary::Entry* Dictionary::begin() const {
    return entries_.data();
}

const Dictionary::Entry* Dictionary::end() const {
    return entries_.data() + entries_.size();
}

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
// A double holds every 32-bit integer exactly, so 3 and 3.0 make equal values.
Value::Value(int number) : content_(static_cast<double>(number)) {}
Value::Value(double number) : content_(number) {}
// Without this overload a literal would become a bool, as that conversion is preferred to one
// through std::string. The pointer must not be null.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(Vec2 point) : content_(point) {}
Value::Value(Array array) : content_(std::move(array)) {}
Value::Value(Dictionary dictionary) : content_(std::move(dictionary)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // Copies first, since `other` may lie inside the array or dictionary that the assignment
    // destroys.
    return *this = Value(other);
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: true, 1 and the text "1" all differ.
    return content_ == other.content_;
}

bool Value::asBool() const {
    return asDouble() != 0 || asString() == "true";
}

int Value::asInt() const {
    return toInteger<int>(asDouble());
}

std::int64_t Value::asInt64() const {
    // Passing through a double rounds beyond 2^53: the text "9007199254740993" reads as
    // 9007199254740992.
    return toInteger<std::int64_t>(asDouble());
}

float Value::asFloat() const {
    return toFloat(asDouble());
}

double Value::asDouble() const {
    if (const auto* number = getIf<double>()) return *number;
    if (const auto* flag = getIf<bool>()) return *flag;
    std::string_view text = asString();
    // Whatever follows the number is ignored, so "12px" reads as 12.
    return takeNumber(text).value_or(0);
}

Vec2 Value::asPoint() const {
    if (const auto* point = getIf<Vec2>()) return *point;
    std::string_view text = asString();
    // From "{3, 4}" this takes 3 and leaves ", 4}" for the next call. If either number is missing,
    // both coordinates read as zero.
    const auto x = takeNumberAfter('{', text);
    const auto y = takeNumberAfter(',', text);
    return x && y ? Vec2{toFloat(*x), toFloat(*y)} : Vec2{};
}

const std::string& Value::asString() const {
    // Numbers are not printed: a value holding 5 gives an empty text.
    return orEmpty(getIf<std::string>());
}

const Array& Value::asArray() const {
    return orEmpty(getIf<Array>());
}

const Dictionary& Value::asDictionary() const {
    return orEmpty(getIf<Dictionary>());
}

}  // namespace engine
