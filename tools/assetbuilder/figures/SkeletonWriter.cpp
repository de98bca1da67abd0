/*
 * Writes a Figure as JSON through a cJSON tree: bones, then slots with their attachments, then
 * animations. Positions become relative on the way, a bone's to its parent's pivot and an
 * attachment's to its bone's pivot. The code leans on what Figure::read has checked, namely that
 * slots have an existing bone and at least one attachment. Bones and slots keep the figure's
 * order, which puts parents first and the rearmost slot first.
 */
#include "assetbuilder/figures/SkeletonWriter.h"

#include <cjson/cJSON.h>

#include "assetbuilder/figures/Figure.h"

namespace assets {

namespace {

// The array owns the new object; the pointer returned is for filling it in and must not be
// deleted.
cJSON* appendNamed(cJSON* array, const std::string& name) {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddItemToArray(array, object);
    cJSON_AddStringToObject(object, "name", name.c_str());
    return object;
}

/// SVG has y down; skeletons have it up.
void addOffset(cJSON* object, Point point, Point origin) {
    // A point at 30 50 with its origin at 10 20 gives x 20 and y -30.
    cJSON_AddNumberToObject(object, "x", point.x - origin.x);
    cJSON_AddNumberToObject(object, "y", origin.y - point.y);
}

void addBone(cJSON* bones, const Figure::Bone& bone, const Figure& figure) {
    cJSON* object = appendNamed(bones, bone.name);
    // The root's empty parent finds no bone, so the root is written with its name alone.
    if (const Figure::Bone* parent = figure.findBone(bone.parent)) {
        cJSON_AddStringToObject(object, "parent", parent->name.c_str());
        addOffset(object, bone.pivot, parent->pivot);
    }
}

void addSlot(cJSON* slots, const Figure::Slot& slot, const Figure& figure) {
    cJSON* object = appendNamed(slots, slot.name);
    cJSON_AddStringToObject(object, "bone", slot.bone.c_str());
    // A hidden slot leaves this field out but still lists its attachments, so that an animation
    // can show them.
    if (!slot.hidden) cJSON_AddStringToObject(object, "attachment", slot.attachments.front().name.c_str());
    cJSON* attachments = cJSON_AddObjectToObject(object, "attachments");
    for (const Figure::Attachment& attachment : slot.attachments) {
        const Box box = attachment.box();
        cJSON* entry = cJSON_AddObjectToObject(attachments, attachment.name.c_str());
        cJSON_AddStringToObject(entry, "region", attachment.region.c_str());
        // The position is that of the box's centre, rim included. The bone is not tested for null,
        // since readParts rejects slots without one.
        addOffset(entry, box.centre(), figure.findBone(slot.bone)->pivot);
        cJSON_AddNumberToObject(entry, "width", box.width);
        cJSON_AddNumberToObject(entry, "height", box.height);
    }
}

void addTracks(cJSON* object, const Animation::Tracks& targets) {
    for (const auto& [name, tracks] : targets) {
        cJSON* target = cJSON_AddObjectToObject(object, name.c_str());
        for (const auto& [property, track] : tracks) {
            cJSON* keys = cJSON_AddArrayToObject(target, property.c_str());
            // The key's text goes into the output as it stands, so it has to be valid JSON
            // already.
            for (const Track::Key& key : track.keys) cJSON_AddItemToArray(keys, cJSON_CreateRaw(key.text.c_str()));
        }
    }
}

}  // namespace

std::string writeSkeleton(const Figure& figure) {
    // Deleting the root frees the whole tree, so nothing added below it needs an owner of its own.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
    cJSON* bones = cJSON_AddArrayToObject(root.get(), "bones");
    for (const Figure::Bone& bone : figure.bones) addBone(bones, bone, figure);
    cJSON* slots = cJSON_AddArrayToObject(root.get(), "slots");
    for (const Figure::Slot& slot : figure.slots) addSlot(slots, slot, figure);
    cJSON* animations = cJSON_AddObjectToObject(root.get(), "animations");
    for (const auto& [name, animation] : figure.animations) {
        cJSON* object = cJSON_AddObjectToObject(animations, name.c_str());
        cJSON_AddNumberToObject(object, "duration", animation.duration);
        addTracks(cJSON_AddObjectToObject(object, "bones"), animation.bones);
        addTracks(cJSON_AddObjectToObject(object, "slots"), animation.slots);
    }
    // The returned string copies the printed text before the temporary pointer frees it at the end
    // of the statement.
    return std::unique_ptr<char, decltype(&cJSON_free)>(cJSON_Print(root.get()), cJSON_free).get();
}

}  // namespace assets
