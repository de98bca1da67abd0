#pragma once

#include "ui/Label.h"

namespace engine {

class Typeface;

/// A white text rasterised from a TrueType font; tint it with `setColor`.
class TtfLabel : public Label {
public:
    /// A font that can't be read is logged and gives an empty label.
    TtfLabel(std::string_view text, std::string_view fontFile, float fontSize);

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);

private:
    Typeface* typeface_;
    float fontSize_ = 0;
};

}  // namespace engine
