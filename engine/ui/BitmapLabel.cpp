#include "ui/BitmapLabel.h"

#include "platform/FileCache.h"
#include "ui/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : Label(text) {
    setFont(readCached<BitmapFont>(fontFile));
}

}  // namespace engine
