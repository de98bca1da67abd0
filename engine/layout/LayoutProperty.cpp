#include "layout/LayoutProperty.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Text.h"

namespace engine {
namespace {

constexpr double kLargestNumber = 100'000;

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

float takeUnit(std::string_view& text, const LayoutProperty& property, float side) {
    if (take(text, "%w")) return property.parentSize.width / 100;
    if (take(text, "%h")) return property.parentSize.height / 100;
    if (take(text, "%")) return side / 100;
    return take(text, "u") ? property.unit : 1;
}

float takeSum(std::string_view& text, const LayoutProperty& property, float side) {
    double sum = 0;
    do {
        const auto number = takeNumber(text);
        if (!number) property.refuse();
        sum += *number * takeUnit(text, property, side);
    } while (take(text, "+") || text.starts_with('-'));
    if (!(std::abs(sum) < kLargestNumber)) property.refuse();
    return static_cast<float>(sum);
}

}  // namespace

void LayoutProperty::refuse() const {
    throw LayoutError(std::string(name) + "=\"" + std::string(value) + "\" makes no sense");
}

float LayoutProperty::asNumber() const {
    std::string_view rest = value;
    const float number = takeSum(rest, *this, parentSize.width);
    if (!rest.empty()) refuse();
    return number;
}

int LayoutProperty::asInt() const {
    return static_cast<int>(asNumber());
}

Vec2 LayoutProperty::asPair() const {
    std::string_view rest = value;
    const float x = takeSum(rest, *this, parentSize.width);
    if (rest.empty()) rest = value;
    const float y = takeSum(rest, *this, parentSize.height);
    if (!rest.empty()) refuse();
    return {x, y};
}

Size LayoutProperty::asSize() const {
    const Vec2 pair = asPair();
    return {pair.x, pair.y};
}

bool LayoutProperty::asBool() const {
    if (value != "true" && value != "false") refuse();
    return value == "true";
}

Color3 LayoutProperty::asColor() const {
    unsigned rgb = 0;
    if (value.size() != 7 || value[0] != '#' ||
        std::from_chars(value.begin() + 1, value.end(), rgb, 16).ptr != value.end())
        refuse();
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace engine
