#pragma once

#include "scene/Layer.h"

/// The player's photo, which stands beside the level to play next.
class MapAvatarNode : public engine::Layer {
public:
    MapAvatarNode();

    /// A flipped badge extends to the left of its point.
    void updateAvatar(bool flipped);

private:
    engine::Node* frame_;  // a child
    engine::Node* title_;  // a child
};
