#pragma once

#include <array>

#include "assetbuilder/core/Json.h"

namespace assets {

/// The folder of each size of art, smallest first.
inline constexpr std::array<const char*, 2> kSizeFolders = {"android", "android-hd"};

/// Pixels per SVG unit, for each of `kSizeFolders`.
using Scale = std::array<double, kSizeFolders.size()>;

/// From a scale's name or a pair of numbers.
Scale parseScale(std::string_view text);
Scale parseScale(const Json& value);

}  // namespace assets
