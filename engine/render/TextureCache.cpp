#include "render/TextureCache.h"

#include <map>

#include "platform/Files.h"

namespace engine::textureCache {
namespace {

std::map<std::string, Retained<Texture>>& texturesByPath() {
    static auto* textures = new std::map<std::string, Retained<Texture>>;
    return *textures;
}

}  // namespace

Texture* load(std::string_view file) {
    if (Texture* loaded = find(file)) return loaded;
    auto image = Image::read(file);
    if (!image) return nullptr;
    const std::string path = files::fullPath(file);
    return texturesByPath()[path] = make<Texture>(std::move(*image), path);
}

Texture* find(std::string_view file) {
    const auto found = texturesByPath().find(files::fullPath(file));
    return found == texturesByPath().end() ? nullptr : found->second.get();
}

void remove(std::string_view file) {
    texturesByPath().erase(files::fullPath(file));
}

}  // namespace engine::textureCache
