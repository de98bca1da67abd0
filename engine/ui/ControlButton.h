#pragma once

#include "scene/Layer.h"
#include "ui/NineSliceSprite.h"
#include "ui/Pressable.h"

namespace engine {

/// A free-standing button whose nine-slice background fills its content size. Anchored at its centre.
/// It darkens while pressed or disabled, and its children with it.
class ControlButton : public Layer, public Pressable {
public:
    ControlButton();

    NineSliceSprite* getBackground() const { return background_; }

private:
    Retained<NineSliceSprite> background_;
};

}  // namespace engine
