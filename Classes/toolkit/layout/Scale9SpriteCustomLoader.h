#pragma once

#include "layout/NodeLoader.h"
#include "ui/NineSliceSprite.h"

/// Loads a nine-slice sprite whose insets are percentages of its frame, and so fit both sizes of the art.
class Scale9SpriteCustomLoader : public engine::LayerLoader<engine::NineSliceSprite> {
public:
    bool setProperty(engine::Node& node, const engine::LayoutProperty& property) const override;
};
