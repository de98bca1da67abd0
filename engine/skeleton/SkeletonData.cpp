/*
 * Turns a JSON skeleton into plain vectors in which names have become indices. Bones are read
 * first, then slots, which refer to bones, then animations, which refer to both. The helpers throw
 * `Malformed` at the first fault, and `read` turns that into a rejected file, so a half-read
 * skeleton never gets out.
 */
#include "skeleton/SkeletonData.h"

#include <cmath>
#include <stdexcept>

#include "core/Json.h"
#include "platform/FileCache.h"

namespace engine {
namespace {

using Malformed = std::runtime_error;

// Turns a reference by name into an index, so that later code may use it without checking.
template <class Named>
int required(const std::vector<Named>& items, const std::string& name) {
    const int index = indexNamed(items, name);
    if (index == SkeletonData::kNone) throw Malformed("nothing is called \"" + name + "\"");
    return index;
}

// A null name is valid and means that the slot shows nothing.
int attachmentOf(const SkeletonData::Slot& slot, const Value& name) {
    return name.isNull() ? SkeletonData::kNone : required(slot.attachments, name.asString());
}

// The parent is sought among the bones read so far. A child listed before its parent is therefore
// rejected, as is a bone that names itself, which rules out cycles. Without a parent it is a root.
SkeletonData::Bone readBone(const Dictionary& bone, const SkeletonData& data) {
    return {bone["name"].asString(),
            bone.contains("parent") ? required(data.bones, bone["parent"].asString()) : SkeletonData::kNone,
            {bone["x"].asFloat(), bone["y"].asFloat()}};
}

SkeletonData::Slot readSlot(const Dictionary& description, const SkeletonData& data) {
    SkeletonData::Slot slot;
    slot.name = description["name"].asString();
    slot.bone = required(data.bones, description["bone"].asString());
    for (const auto& [name, value] : description["attachments"].asDictionary()) {
        const Dictionary& picture = value.asDictionary();
        const Size size{picture["width"].asFloat(), picture["height"].asFloat()};
        const Vec2 center{picture["x"].asFloat(), picture["y"].asFloat()};
        // The file gives the centre, the rectangle needs its corner: a picture of 20 by 8 centred
        // on (10, 0) starts at (0, -4).
        slot.attachments.push_back({name, picture["region"].asString(), {center - size.center(), size}});
    }
    // Must follow the loop, since the name is sought among the attachments gathered there.
    slot.attachment = attachmentOf(slot, description["attachment"]);
    return slot;
}

/// Each key is a time, so many numbers, and perhaps an ease.
KeyedTrack readTrack(const Value& keys, std::size_t numbers) {
    KeyedTrack track;
    for (const Value& entry : keys.asArray()) {
        const Array& key = entry.asArray();
        // The time comes on top of the numbers, so a key with two of them needs at least three
        // entries.
        if (key.size() <= numbers) throw Malformed("a key is too short");
        // The ease comes right after the numbers: at index 2 for a rotation, at 3 for a move. A
        // key without one gets `InOut`.
        const auto ease = key.size() > numbers + 1 ? findEase(key[numbers + 1].asString()) : Ease::InOut;
        // With one number, `key[numbers]` is `key[1]` again, so x and y are the same; with two, y
        // is the second.
        if (!ease || !track.add({key[0].asFloat(), {key[1].asFloat(), key[numbers].asFloat()}, *ease}))
            throw Malformed("a key is out of order or has an unknown ease");
    }
    return track;
}

KeyedTrack readAttachmentTrack(const Value& keys, const SkeletonData::Slot& slot) {
    KeyedTrack track;
    for (const Value& entry : keys.asArray()) {
        const Array& key = entry.asArray();
        // Stepped, because an index must not be blended: halfway between attachments 0 and 2 would
        // be 1, another picture.
        if (key.size() < 2 ||
            !track.add({key[0].asFloat(), {static_cast<float>(attachmentOf(slot, key[1])), 0}, Ease::Step}))
            throw Malformed("an attachment key is too short or out of order");
    }
    return track;
}

SkeletonData::Animation readAnimation(const std::string& name, const Dictionary& description,
                                      const SkeletonData& data) {
    SkeletonData::Animation animation{name, description["duration"].asFloat(), {}, {}};
    // Looping divides by the duration, so zero must not pass.
    if (!std::isfinite(animation.duration) || animation.duration <= 0) throw Malformed(name + " has no duration");

    // One entry for each bone, so that a bone's index fits here too. Those that the animation
    // doesn't name keep empty tracks and stay at rest.
    animation.bones.resize(data.bones.size());
    for (const auto& [bone, value] : description["bones"].asDictionary()) {
        const Dictionary& tracks = value.asDictionary();
        animation.bones[required(data.bones, bone)] = {readTrack(tracks["rotate"], 1), readTrack(tracks["move"], 2),
                                                       readTrack(tracks["scale"], 2)};
    }
    animation.slots.resize(data.slots.size());
    for (const auto& [slotName, value] : description["slots"].asDictionary()) {
        const Dictionary& tracks = value.asDictionary();
        // Found first, since attachment names have meaning only within their slot.
        const int slot = required(data.slots, slotName);
        animation.slots[slot] = {readAttachmentTrack(tracks["attachment"], data.slots[slot]),
                                 readTrack(tracks["opacity"], 1)};
    }
    return animation;
}

SkeletonData readSkeleton(const Dictionary& file) {
    SkeletonData data;
    // Each bone is read before it is appended, so `data` then holds just the bones ahead of it.
    for (const Value& bone : file["bones"].asArray()) data.bones.push_back(readBone(bone.asDictionary(), data));
    if (data.bones.empty()) throw Malformed("it has no bones");
    for (const Value& slot : file["slots"].asArray()) data.slots.push_back(readSlot(slot.asDictionary(), data));
    for (const auto& [name, animation] : file["animations"].asDictionary())
        data.animations.push_back(readAnimation(name, animation.asDictionary(), data));
    return data;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::read(std::string_view file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;
    const auto json = parseJson(*text);
    if (!json) return rejectFile(file, "it is not JSON");
    try {
        return readSkeleton(json->asDictionary());
    } catch (const Malformed& reason) {
        return rejectFile(file, reason.what());
    }
}

}  // namespace engine
