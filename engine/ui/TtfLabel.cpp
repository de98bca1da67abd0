#include "ui/TtfLabel.h"

#include "platform/FileCache.h"
#include "ui/Typeface.h"

namespace engine {

TtfLabel::TtfLabel(std::string_view text, std::string_view fontFile, float fontSize)
    : Label(text), typeface_(readCached<Typeface>(fontFile)) {
    setFontSize(fontSize);
}

void TtfLabel::setFontSize(float size) {
    fontSize_ = size;
    setFont(typeface_ ? typeface_->atSize(size) : nullptr);
}

}  // namespace engine
