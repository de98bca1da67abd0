#pragma once

#include "assetbuilder/art/Drawing.h"
#include "assetbuilder/figures/Animation.h"

namespace assets {

class Library;
class SvgFile;

/// A jointed figure in its resting pose, in SVG coordinates, with the tracks that apply to it.
struct Figure {
    struct Bone {
        std::string name;
        std::string parent;  ///< empty for the root
        Point pivot;
    };

    struct Attachment {
        std::string name;
        std::string region;
        Drawing drawing;

        /// Its ink and a clear rim, which keeps the edges smooth when it turns.
        Box box() const { return drawing.inkBox().grown(2); }
    };

    struct Slot {
        std::string name;
        std::string bone;
        bool hidden = false;
        std::vector<Attachment> attachments;  ///< never empty; the first is shown at rest

        const Attachment* findAttachment(const std::string& attachment) const;
    };

    static Figure read(const SvgFile& file, const Library& library);

    const Bone* findBone(const std::string& bone) const;

    std::vector<std::string> skeletons;  ///< the names under which it is written
    std::vector<Path> sources;
    std::vector<Bone> bones;  ///< parents first
    std::vector<Slot> slots;  ///< back to front
    std::map<std::string, Animation> animations;
};

}  // namespace assets
