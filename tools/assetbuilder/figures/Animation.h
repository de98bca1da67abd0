#pragma once

#include <array>
#include <map>
#include <optional>

#include "assetbuilder/core/Json.h"

namespace assets {

/// The keys of one property of a bone or a slot, in order of time.
struct Track {
    struct Key {
        double time = 0;
        std::array<double, 2> values{};
        std::optional<std::string> attachment;
        double (*ease)(double) = nullptr;
        std::string text;  ///< as JSON
    };
    std::vector<Key> keys;

    /// The last key at or before this time, if any.
    const Key* keyAt(double time) const;
    std::array<double, 2> valuesAt(double time) const;
};

/// One animation of a file of `figures/animations/`.
struct Animation {
    /// By the bone's or slot's name, then by property.
    using Tracks = std::map<std::string, std::map<std::string, Track>>;

    /// Throws on a malformed key, and on an unknown property or ease.
    static Animation read(const Json& source);

    double duration = 0;
    Tracks bones;
    Tracks slots;
};

}  // namespace assets
