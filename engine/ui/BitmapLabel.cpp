/*
 * Fetches a font by file name through `readCached` and passes it to `setFont`, which lays out the
 * text.
 */
#include "ui/BitmapLabel.h"

#include "platform/FileCache.h"
#include "ui/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : Label(text) {
    setFontFile(fontFile);
}

void BitmapLabel::setFontFile(std::string_view file) {
    setFont(readCached<BitmapFont>(file));
}

}  // namespace engine
