/*
 * Plays keyed animations on a tree of bones and draws the pictures hung on them. `update` moves
 * the clock and starts queued animations; `forEachPicture` works out the pose from that clock each
 * time it is asked, for drawing and for the bounding box alike, so no pose is stored. Bones, slots
 * and attachments are found by index, and the tracks of an animation and `regions_` follow the
 * same order as the skeleton's data. That data is shared and never changed here; what differs
 * between figures lives in the node.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/FileCache.h"
#include "render/Quads.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "skeleton/SkeletonAtlas.h"

namespace engine {
namespace {

/// A bone's departure from its resting place.
struct Pose {
    // In degrees, added to no resting angle, since a bone rests with a position alone.
    float rotation = 0;
    Vec2 move;
    Vec2 scale{1, 1};
};

// Without an animation each bone is at rest, which also lets a mix start from nothing.
Pose poseAt(const SkeletonData::Animation* animation, std::size_t bone, float time) {
    if (!animation) return {};
    const SkeletonData::BoneTracks& tracks = animation->bones[bone];
    return {tracks.rotate.at(time).x, tracks.move.at(time), tracks.scale.at(time, {1, 1})};
}

// Angles are blended as plain numbers, not the short way round: halfway from 350 to 10 is 180.
Pose blend(const Pose& from, const Pose& to, float share) {
    return {std::lerp(from.rotation, to.rotation, share), from.move + (to.move - from.move) * share,
            from.scale + (to.scale - from.scale) * share};
}

// Fades the colours along with the alpha. Opacity must lie within 0 and 1 for the cast to hold;
// 255 at 0.5 becomes 127.
Color4 faded(Color4 tint, float opacity) {
    const auto fade = [opacity](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * opacity); };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(tint.a)};
}

// Looks up each region name once, so that drawing needs indices alone. The result is indexed by
// slot and then by attachment, so a slot without attachments still gets its empty list.
std::optional<Skeleton::Regions> findRegions(const SkeletonData& data, std::string_view skeletonFile,
                                             const SkeletonAtlas& atlas, std::string_view atlasFile) {
    Skeleton::Regions regions;
    for (const SkeletonData::Slot& slot : data.slots) {
        std::vector<Rect>& ofSlot = regions.emplace_back();
        for (const SkeletonData::Attachment& attachment : slot.attachments) {
            const auto found = atlas.regions.find(attachment.region);
            // Either file may be the faulty one.
            if (found == atlas.regions.end())
                return rejectFile(atlasFile, "it lacks the region " + attachment.region + " that " +
                                                 std::string(skeletonFile) + " names");
            ofSlot.push_back(found->second);
        }
    }
    return regions;
}

}  // namespace

// Each step runs if the one before it succeeded, and a failure falls through to null. The skeleton
// keeps a reference to the cached data, which must therefore outlive it.
Skeleton* Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile) {
    const auto* data = readCached<SkeletonData>(skeletonFile);
    const auto* atlas = data ? readCached<SkeletonAtlas>(atlasFile) : nullptr;
    auto regions = atlas ? findRegions(*data, skeletonFile, *atlas, atlasFile) : std::nullopt;
    Texture* texture = regions ? textureCache::load(atlas->textureFile) : nullptr;
    return texture ? make<Skeleton>(*data, texture, std::move(*regions)) : nullptr;
}

Skeleton::Skeleton(const SkeletonData& data, Texture* texture, Regions regions)
    : data_(data), texture_(texture), regions_(std::move(regions)) {
    // Copied, so that `setAttachment` changes this figure and not the others that share the data.
    for (const SkeletonData::Slot& slot : data.slots) attachments_.push_back(slot.attachment);
    schedule("animate", [this](float dt) { update(dt); });
}

// A looping animation of 2 s is at 1 s when its time is 5. `loop` is set only together with an
// animation, so the default `Playing` never reaches the null pointer.
float Skeleton::Playing::poseTime() const {
    return loop ? std::fmod(time, animation->duration) : time;
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view name) const {
    const int index = indexNamed(data_.animations, name);
    if (index != SkeletonData::kNone) return &data_.animations[index];
    logError("A skeleton has no animation \"%s\"", std::string(name).c_str());
    return nullptr;
}

void Skeleton::setAnimation(std::string_view name, bool loop) {
    const auto* animation = findAnimation(name);
    if (!animation) return;
    queue_.clear();
    start({animation, loop});
}

void Skeleton::addAnimation(std::string_view name, bool loop) {
    // With nothing playing there is no end to wait for.
    if (!current_.animation) return setAnimation(name, loop);
    if (const auto* animation = findAnimation(name)) queue_.push_back({animation, loop});
}

void Skeleton::start(const Playing& next) {
    mixSeconds_ = 0;
    // The name of the outgoing animation must be read before the exchange below. The search runs
    // to the end, so of several mixes for one pair the last one set holds.
    for (const Mix& mix : mixes_)
        if (mix.from == getAnimationName() && mix.to == next.animation->name) mixSeconds_ = mix.seconds;
    // The outgoing animation keeps the time it had reached. `update` no longer moves it, so the
    // mix starts from a pose that stands still.
    previous_ = std::exchange(current_, next);
}

// `previous_` may stay, since without mix time it is not looked at.
void Skeleton::clearAnimation() {
    current_ = {};
    mixSeconds_ = 0;
    queue_.clear();
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    mixes_.push_back({std::string(from), std::string(to), seconds});
}

std::string_view Skeleton::getAnimationName() const {
    return current_.animation ? std::string_view(current_.animation->name) : std::string_view();
}

float Skeleton::getAnimationDuration() const {
    return current_.animation ? current_.animation->duration : 0;
}

void Skeleton::setAttachment(std::string_view slotName, std::string_view attachment) {
    const int slot = indexNamed(data_.slots, slotName);
    // An unknown slot skips the second search and ends in the same error.
    const int index = slot == SkeletonData::kNone ? slot : indexNamed(data_.slots[slot].attachments, attachment);
    if (index == SkeletonData::kNone)
        return logError("A skeleton has no attachment \"%s\"", std::string(attachment).c_str());
    attachments_[slot] = index;
}

void Skeleton::update(float dt) {
    if (!current_.animation) return;
    current_.time += dt;
    // The time is not wrapped, so a looping animation that has already run its length gives way at
    // the next update. The time past the end is not carried over; the next one starts at 0.
    if (queue_.empty() || current_.time < getAnimationDuration()) return;
    start(queue_.front());
    // Erased last, because `start` reads the entry by reference.
    queue_.erase(queue_.begin());
}

Affine Skeleton::poseBone(std::size_t bone) const {
    Pose pose = poseAt(current_.animation, bone, current_.poseTime());
    // At 0.1 s into a mix of 0.4 s the new pose has a share of 0.25. Without mix time, a clock
    // running up from 0 fails the test, so nothing is divided by 0.
    if (current_.time < mixSeconds_)
        pose = blend(poseAt(previous_.animation, bone, previous_.poseTime()), pose, current_.time / mixSeconds_);

    const float cosine = std::cos(toRadians(pose.rotation));
    const float sine = std::sin(toRadians(pose.rotation));
    const Vec2 origin = data_.bones[bone].position + pose.move;
    return {
        cosine * pose.scale.x, -sine * pose.scale.x, sine * pose.scale.y, cosine * pose.scale.y, origin.x, origin.y};
}

template <class Visit>
void Skeleton::forEachPicture(Visit visit) const {
    // Applied to root bones alone; the others inherit it through their parents.
    const Affine mirror{flipX_ ? -1.0f : 1.0f};
    std::vector<Affine> bones(data_.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = data_.bones[i].parent;
        // The reader accepts as parent only a bone listed earlier, so the parent's transform is
        // ready by now.
        bones[i] = (parent == SkeletonData::kNone ? mirror : bones[parent]) * poseBone(i);
    }

    // Its tracks have no keys, so the fallbacks given to `at` hold: the slot's own attachment at
    // full opacity.
    static const SkeletonData::SlotTracks kStill;
    const float time = current_.poseTime();
    for (std::size_t i = 0; i < data_.slots.size(); ++i) {
        const SkeletonData::SlotTracks& tracks = current_.animation ? current_.animation->slots[i] : kStill;
        // The index travels through the track as a float. Attachments and opacity come from the
        // current animation alone; a mix blends just the bones.
        const auto shown = static_cast<int>(tracks.attachment.at(time, {static_cast<float>(attachments_[i]), 0}).x);
        const float opacity = std::min(tracks.opacity.at(time, {1, 1}).x, 1.0f);
        if (shown != SkeletonData::kNone && opacity > 0)
            visit(data_.slots[i].attachments[shown].place, regions_[i][shown], opacity, bones[data_.slots[i].bone]);
    }
}

Rect Skeleton::boundingBox() const {
    std::optional<Rect> box;
    forEachPicture([&](const Rect& place, const Rect&, float, const Affine& boneToNode) {
        const Rect picture = boneToNode.apply(place);
        box = box ? box->united(picture) : picture;
    });
    // With no picture shown this is an empty rectangle at the node's origin, led into the parent's
    // space.
    return nodeToParentTransform().apply(box.value_or(Rect{}));
}

void Skeleton::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = getDisplayedTint();
    forEachPicture([&](const Rect& place, const Rect& region, float opacity, const Affine& boneToNode) {
        const Quad quad = makeQuad(place, region, texture_->getSize(), faded(tint, opacity));
        renderer.drawQuads({&quad, 1}, texture_, kBlendNormal, nodeToWorld * boneToNode);
    });
}

}  // namespace engine
