#pragma once

#include "actions/KeyedTrack.h"
#include "scene/Node.h"

namespace engine {

/// The named animations of one loaded layout. They run on its root and end with it.
class Timelines : public Ref {
public:
    /// `Move` and `Scale` are relative to the node as it stands when a timeline first runs, since the game fits a
    /// layout to the screen after loading it.
    enum class Property { Move, Scale, Rotation, Opacity, Visible };

    struct Timeline {
        std::string name;
        float duration = 0;
        std::string next;  // what runs afterwards, if anything
    };

    explicit Timelines(Node& root) : root_(root) {}

    void addTimeline(Timeline timeline) { timelines_.push_back(std::move(timeline)); }
    void addTrack(std::string timeline, Node& node, Property property, KeyedTrack keys);

    bool has(std::string_view name) const;
    /// Stops the one that runs. An unknown name is logged.
    void run(std::string_view name);

private:
    struct Track {
        std::string timeline;
        Retained<Node> node;
        Property property;
        KeyedTrack keys;
        Vec2 rest;
    };

    void takeRestingPoses();
    void advance(const Timeline& timeline, float dt);
    static void apply(const Track& track, float time);

    Node& root_;
    std::vector<Timeline> timelines_;
    std::vector<Track> tracks_;
    float time_ = 0;
    bool hasRun_ = false;
};

}  // namespace engine
