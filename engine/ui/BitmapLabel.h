#pragma once

#include "ui/Label.h"

namespace engine {

/// A text set in the pictures of a bitmap font.
class BitmapLabel : public Label {
public:
    /// A font that can't be read is logged and gives an empty label.
    BitmapLabel(std::string_view text, std::string_view fontFile);
};

}  // namespace engine
