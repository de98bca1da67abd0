#pragma once

#include "ui/Label.h"

namespace engine {

class Typeface;

/// A white text rasterised from a TrueType font; tint it with `setColor`.
class TtfLabel : public Label {
public:
    TtfLabel() : Label({}) {}
    TtfLabel(std::string_view text, std::string_view fontFile, float fontSize);

    void setFontFile(std::string_view file) final;
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);

private:
    Typeface* typeface_ = nullptr;
    float fontSize_ = 24;
};

}  // namespace engine
