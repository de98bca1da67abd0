#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Geometry.h"

namespace engine {

/// Where the pictures of some skeletons lie in their shared texture.
struct SkeletonAtlas {
    static std::optional<SkeletonAtlas> read(std::string_view file);

    std::string textureFile;
    std::map<std::string, Rect> regions;
};

}  // namespace engine
