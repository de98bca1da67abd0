/*
 * Reads words parted by white space: the picture's file name, sought beside the atlas, then a name
 * and four whole numbers for each region.
 */
#include "skeleton/SkeletonAtlas.h"

#include <sstream>

#include "platform/FileCache.h"
#include "render/Quads.h"

namespace engine {

std::optional<SkeletonAtlas> SkeletonAtlas::read(std::string_view file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;

    std::istringstream words(*text);
    std::string name;
    if (!(words >> name)) return rejectFile(file, "it names no picture");
    SkeletonAtlas atlas{fileBeside(file, name), {}};
    for (int x = 0, y = 0, width = 0, height = 0; words >> name;) {
        // One incomplete region rejects the whole file. A repeated name keeps its last rectangle.
        if (!(words >> x >> y >> width >> height)) return rejectFile(file, "the region " + name + " has no rectangle");
        atlas.regions[name] = pixelRect(x, y, width, height);
    }
    return atlas;
}

}  // namespace engine
