#pragma once

#include "ui/Label.h"

namespace engine {

/// A white text rasterised from a TrueType font; tint it with `setColor`.
class TtfLabel : public Label {
public:
    /// A font that can't be read is logged and gives an empty label.
    TtfLabel(std::string_view text, std::string_view fontFile, float fontSize);

    float getFontSize() const;
    void setFontSize(float size);
    /// The text wraps at this width, which is then the label's own; 0 leaves a side to the text.
    /// In a fixed height the text is centred.
    Size getDimensions() const;
    void setDimensions(Size dimensions);
};

}  // namespace engine
