/*
 * Keeps the file and the size as separate settings, so that changing either one chooses the font
 * anew; without a typeface the label gets a null font.
 */
#include "ui/TtfLabel.h"

#include "platform/FileCache.h"
#include "ui/Typeface.h"

namespace engine {

TtfLabel::TtfLabel(std::string_view text, std::string_view fontFile, float fontSize)
    : Label(text), fontSize_(fontSize) {
    setFontFile(fontFile);
}

void TtfLabel::setFontFile(std::string_view file) {
    typeface_ = readCached<Typeface>(file);
    setFontSize(fontSize_);
}

void TtfLabel::setFontSize(float size) {
    fontSize_ = size;
    setFont(typeface_ ? typeface_->atSize(size) : nullptr);
}

}  // namespace engine
