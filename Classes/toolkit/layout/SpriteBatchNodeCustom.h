#pragma once

#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "scene/SpriteBatchNode.h"

/// A sprite batch whose layout names its sheet, as "atlasName"; the sheet is loaded if it is not yet.
class SpriteBatchNodeCustom : public engine::SpriteBatchNode, public engine::LayoutOwner {
private:
    bool onAssignLayoutCustomProperty(std::string_view name, std::string_view value) override;
};

using SpriteBatchNodeLoader = engine::LayerLoader<SpriteBatchNodeCustom>;
