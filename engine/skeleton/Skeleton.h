#pragma once

#include "render/Texture.h"
#include "scene/Node.h"
#include "skeleton/SkeletonData.h"

namespace engine {

/// A jointed figure that plays keyed animations, every frame while it is on stage.
/// It has no content size: its position is that of the skeleton's origin.
class Skeleton : public Node {
public:
    /// Null when either file is missing or malformed. Files are read once and shared.
    static Skeleton* create(std::string_view skeletonFile, std::string_view atlasFile);

    /// The pixels of each attachment of each slot.
    using Regions = std::vector<std::vector<Rect>>;
    Skeleton(const SkeletonData& data, Texture* texture, Regions regions);

    /// Replaces whatever plays or waits. An unknown name is logged and changes nothing.
    void setAnimation(std::string_view name, bool loop);
    /// Plays when the last one asked for has run its length; at once when nothing plays.
    void addAnimation(std::string_view name, bool loop);
    void clearAnimation();
    /// How long the change from one animation to another is blended; no time by default.
    void setMix(std::string_view from, std::string_view to, float seconds);

    /// Empty when none plays. One that does not loop stays current, in its last pose.
    std::string_view getAnimationName() const;
    /// Seconds since the current animation started, not wrapped by looping.
    float getAnimationTime() const { return current_.time; }
    float getAnimationDuration() const;

    void setAttachment(std::string_view slot, std::string_view attachment);
    void setFlipX(bool flip) { flipX_ = flip; }
    /// Advances the animation.
    void update(float dt);
    /// Round the attachments of the current pose, in the parent's space.
    Rect boundingBox() const override;

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    struct Playing {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;

        float poseTime() const;
    };
    struct Mix {
        std::string from, to;
        float seconds;
    };

    const SkeletonData::Animation* findAnimation(std::string_view name) const;
    void start(const Playing& next);
    Affine poseBone(std::size_t bone) const;
    /// Calls `visit(place, region, opacity, boneToNode)` for every picture of the current pose, from the back.
    template <class Visit>
    void forEachPicture(Visit visit) const;

    const SkeletonData& data_;
    Retained<Texture> texture_;
    Regions regions_;
    std::vector<int> attachments_;  // what each slot shows unless the animation says otherwise
    Playing current_;
    Playing previous_;  // blended out during the first `mixSeconds_` of the current one
    float mixSeconds_ = 0;
    std::vector<Playing> queue_;
    std::vector<Mix> mixes_;
    bool flipX_ = false;
};

}  // namespace engine
