#pragma once

#include <map>
#include <optional>
#include <string>

#include "actions/KeyedTrack.h"

namespace engine {

/// What a skeleton file says. Bones, slots and attachments refer to each other by index.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;  // always an earlier bone
        Vec2 position;
    };
    struct Attachment {
        std::string name;
        std::string region;
        Rect place;  // in its bone's space
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = kNone;
        std::vector<Attachment> attachments;
    };
    struct BoneTracks {
        KeyedTrack rotate, move, scale;
    };
    struct SlotTracks {
        KeyedTrack attachment, opacity;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTracks> bones;  // one for every bone
        std::vector<SlotTracks> slots;  // and for every slot
    };

    static std::optional<SkeletonData> read(std::string_view file);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

/// `SkeletonData::kNone` when nothing has that name.
template <class Named>
int indexNamed(const std::vector<Named>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return SkeletonData::kNone;
}

}  // namespace engine
