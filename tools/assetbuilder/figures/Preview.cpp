/*
 * Draws an animation as a row of still pictures. drawPreview reads the figure and makes a Pose for
 * evenly spaced times; each Pose turns the visible slots into drawings wrapped in an SVG group
 * with their opacity and transform. drawStrip then measures all poses together and paints them
 * side by side at one scale, so that the figure keeps its size and place from cell to cell.
 */
#include "assetbuilder/figures/Preview.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "assetbuilder/art/Library.h"
#include "assetbuilder/core/Text.h"
#include "assetbuilder/figures/Figure.h"

namespace assets {

namespace {

// Must be at least 2, as the times are spaced by dividing by kPoses - 1.
constexpr int kPoses = 8;
constexpr int kCellWidth = 240;
constexpr int kMaxCellHeight = 480;

/// A figure at one moment of an animation.
class Pose {
public:
    // Keeps references, so the figure and the animation must outlive the pose.
    Pose(const Figure& figure, const Animation& animation, double time)
        : figure_(figure), animation_(animation), time_(time) {}

    /// One drawing for each slot that shows something, back to front.
    std::vector<Drawing> layers() const {
        std::vector<Drawing> layers;
        for (const Figure::Slot& slot : figure_.slots) {
            const Figure::Attachment* attachment = attachmentOf(slot);
            if (!attachment) continue;
            const Track* opacity = find(animation_.slots, slot.name, "opacity");
            layers.push_back({attachment->drawing.source, "<g opacity='" +
                                                              formatNumber(opacity ? opacity->valuesAt(time_)[0] : 1) +
                                                              "' transform='" + transformOf(slot.bone) + "'>" +
                                                              attachment->drawing.markup + "</g>"});
        }
        return layers;
    }

private:
    static const Track* find(const Animation::Tracks& tracks, const std::string& name, const std::string& property) {
        return tracks.contains(name) && tracks.at(name).contains(property) ? &tracks.at(name).at(property) : nullptr;
    }

    static std::string step(const std::string& name, double x, double y) {
        return name + '(' + formatNumber(x) + ' ' + formatNumber(y) + ") ";
    }

    // A key in force decides alone: it names the attachment or, without one, hides the slot. With
    // no key, the resting state counts, which is nothing for a hidden slot and the first
    // attachment otherwise.
    const Figure::Attachment* attachmentOf(const Figure::Slot& slot) const {
        const Track* track = find(animation_.slots, slot.name, "attachment");
        if (const Track::Key* key = track ? track->keyAt(time_) : nullptr) {
            return key->attachment ? slot.findAttachment(*key->attachment) : nullptr;
        }
        return slot.hidden ? nullptr : &slot.attachments.front();
    }

    // SVG applies the rightmost transform first: the pivot goes to the origin, the bone is scaled
    // and turned there, put back with its shift, and then carried along by its ancestors. Moves
    // have y up, so a pivot of 10 20 with a move of 3 5 gives translate(13 15). The recursion ends
    // at the root's empty parent, which no bone matches.
    std::string transformOf(const std::string& name) const {
        const Figure::Bone* bone = figure_.findBone(name);
        if (!bone) return "";
        const auto values = [&](const char* property, double rest) {
            const Track* track = find(animation_.bones, name, property);
            return track ? track->valuesAt(time_) : std::array{rest, rest};
        };
        const auto move = values("move", 0), scale = values("scale", 1);
        return transformOf(bone->parent) + step("translate", bone->pivot.x + move[0], bone->pivot.y - move[1]) +
               "rotate(" + formatNumber(values("rotate", 0)[0]) + ") " + step("scale", scale[0], scale[1]) +
               step("translate", -bone->pivot.x, -bone->pivot.y);
    }

    const Figure& figure_;
    const Animation& animation_;
    double time_;
};

// The bounds start at zero, so the box takes in the origin even if the ink lies elsewhere. The
// margin also keeps the width and height above zero when nothing is drawn, and drawStrip divides
// by both.
Box boxRound(const std::vector<std::vector<Drawing>>& poses) {
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const std::vector<Drawing>& layers : poses) {
        for (const Drawing& layer : layers) {
            const Box ink = layer.inkBox();
            if (ink.width == 0) continue;
            left = std::min(left, ink.x);
            top = std::min(top, ink.y);
            right = std::max(right, ink.x + ink.width);
            bottom = std::max(bottom, ink.y + ink.height);
        }
    }
    return Box{left, top, right - left, bottom - top}.grown(10);
}

Image drawStrip(const std::vector<std::vector<Drawing>>& poses) {
    const Box box = boxRound(poses);
    // The tighter limit wins: a box of 120 by 320 allows 2 across but 1.5 down, so cells are 180
    // by 480.
    const double scale = std::min(kCellWidth / box.width, kMaxCellHeight / box.height);
    const int width = int(std::ceil(box.width * scale)), height = int(std::ceil(box.height * scale));
    Image strip(width * kPoses, height);
    cairo_set_source_rgb(strip.canvas(), 0.75, 0.87, 0.96);
    cairo_paint(strip.canvas());
    for (int i = 0; i < kPoses; ++i) {
        for (const Drawing& layer : poses[i]) {
            // Each layer is rendered to a full cell with the shared box, so layers line up when
            // painted at the cell's left edge. Later slots cover earlier ones.
            const Image picture = layer.render(box, width, height);
            cairo_set_source_surface(strip.canvas(), cairo_get_target(picture.canvas()), i * width, 0);
            cairo_paint(strip.canvas());
        }
    }
    return strip;
}

}  // namespace

Image drawPreview(const Path& source, const std::string& animation) {
    // The library gets the directory above the one that holds the source.
    const Figure figure = Figure::read(SvgFile(source), Library(absolute(source).parent_path() / ".."));
    const auto entry = figure.animations.find(animation);
    if (entry == figure.animations.end()) throw SourceError(source, "has no animation \"" + animation + '"');
    std::vector<std::vector<Drawing>> poses;
    poses.reserve(kPoses);
    for (int i = 0; i < kPoses; ++i) {
        // The first pose is at 0 and the last at the full duration: 1.4 gives steps of 0.2, and i
        // = 7 lands on 1.4.
        poses.push_back(Pose(figure, entry->second, entry->second.duration * i / (kPoses - 1)).layers());
    }
    return drawStrip(poses);
}

}  // namespace assets
