#pragma once

#include "scene/Layer.h"

/// The player's photo, which stands beside the level to play next.
class MapAvatarNode : public engine::Layer {
public:
    MapAvatarNode();

    bool getFlipped() const { return flipped_; }
    /// A flipped badge extends to the left of its point, once updated.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    void updateAvatar();

private:
    bool flipped_ = false;
    engine::Node* frame_;  // a child
    engine::Node* title_;  // a child
};
