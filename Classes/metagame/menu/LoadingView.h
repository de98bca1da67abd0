#pragma once

#include "scene/ColorLayer.h"

/// Dims the running scene while another location's art is loaded.
class LoadingView : public engine::ColorLayer {
public:
    LoadingView();
};
