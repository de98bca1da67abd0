#pragma once

#include <stdexcept>
#include <string_view>

#include "core/Geometry.h"

namespace engine {

/// Why a layout can't be built. The reader catches it, and logs it with the file's name.
struct LayoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One attribute of a layout's node. Reading it as what it is not throws a `LayoutError`.
struct LayoutProperty {
    std::string_view name;
    std::string_view value;
    Size parentSize;
    /// The points in one "u".
    float unit = 1;

    /// A sum of terms such as "100%-60u": points, "u", "%" of the parent's width, "%w" and "%h".
    float asNumber() const;
    int asInt() const;
    /// Two such sums, where the second's "%" is of the parent's height; one stands for both.
    Vec2 asPair() const;
    Size asSize() const;
    bool asBool() const;
    /// "#RRGGBB".
    Color3 asColor() const;

    [[noreturn]] void refuse() const;
};

}  // namespace engine
