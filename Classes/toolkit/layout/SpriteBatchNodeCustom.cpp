/*
 * Loads the sheet named by the layout and takes the texture of the same base name, so "menu.plist"
 * leads to "menu.webp"; a name without a dot just gains the ending.
 */
#include "toolkit/layout/SpriteBatchNodeCustom.h"

#include "render/FrameCache.h"
#include "render/TextureCache.h"

bool SpriteBatchNodeCustom::onAssignLayoutCustomProperty(std::string_view name, std::string_view value) {
    if (name != "atlasName") return false;
    engine::frameCache::addSheet(value);
    setTexture(engine::textureCache::find(std::string(value.substr(0, value.rfind('.'))) + ".webp"));
    return true;
}
