#pragma once

#include "ui/Label.h"

namespace engine {

/// A text set in the pictures of a bitmap font.
class BitmapLabel : public Label {
public:
    BitmapLabel() : Label({}) {}
    BitmapLabel(std::string_view text, std::string_view fontFile);

    void setFontFile(std::string_view file) final;
};

}  // namespace engine
