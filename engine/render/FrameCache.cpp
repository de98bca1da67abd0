/*
 * Keeps the loaded sprite sheets and finds their frames by name. addSheet() parses a property
 * list, loads the texture beside it and cuts one frame per entry; lookups then go through the
 * sheets in loading order and return the first match. A sheet is known by its full path, so
 * different spellings of one file count as the same sheet.
 */
#include "render/FrameCache.h"

#include <cstdio>
#include <map>

#include "core/PropertyList.h"
#include "platform/FileCache.h"
#include "render/Quads.h"
#include "render/TextureCache.h"

namespace engine::frameCache {
namespace {

struct Sheet {
    std::string path;
    std::map<std::string, Retained<SpriteFrame>, std::less<>> frames;
};

/// Oldest first. A name that two sheets share stays with the older until that is removed.
std::vector<Sheet>& sheets() {
    static auto* loaded = new std::vector<Sheet>;
    return *loaded;
}

std::optional<Rect> parseRect(const std::string& text) {
    int x = 0, y = 0, width = 0, height = 0;
    // A space in the pattern matches any amount of white space, even none, and six characters per
    // number can't overflow an int. "{{2,4},{30,16}}" gives x 2, y 4, width 30, height 16.
    if (std::sscanf(text.c_str(), " { {%6d ,%6d } , {%6d ,%6d", &x, &y, &width, &height) != 4) return std::nullopt;
    return pixelRect(x, y, width, height);
}

std::optional<Sheet> readSheet(std::string_view file) {
    const auto list = readPropertyList(file);
    if (!list) return std::nullopt;
    const Dictionary& frames = (*list)["frames"].asDictionary();
    const std::string& picture = (*list)["metadata"].asDictionary()["textureFileName"].asString();
    if (frames.empty() || picture.empty()) return rejectFile(file, "a sheet needs frames and a texture");

    Texture* texture = textureCache::load(fileBeside(file, picture));
    if (!texture) return std::nullopt;

    // Filled locally, so one bad frame rejects the whole sheet and leaves the list of sheets
    // untouched.
    Sheet sheet{files::fullPath(file), {}};
    for (const auto& [name, frame] : frames) {
        const auto rect = parseRect(frame.asDictionary()["frame"].asString());
        if (!rect || !liesWithin(*rect, texture->getSize()))
            return rejectFile(file, "frame " + name + " is not a rectangle of the texture");
        sheet.frames[name] = make<SpriteFrame>(texture, *rect);
    }
    return sheet;
}

}  // namespace

Texture* addSheet(std::string_view file) {
    const std::string path = files::fullPath(file);
    for (const Sheet& sheet : sheets())
        if (sheet.path == path) return nullptr;

    auto sheet = readSheet(file);
    if (!sheet) return nullptr;
    // readSheet() refuses a sheet without frames, so begin() is valid; all its frames share one
    // texture, so any would do.
    return sheets().emplace_back(std::move(*sheet)).frames.begin()->second->getTexture();
}

void removeSheet(std::string_view file) {
    // The path is worked out once, in the capture, rather than for each sheet.
    std::erase_if(sheets(), [path = files::fullPath(file)](const Sheet& sheet) { return sheet.path == path; });
}

SpriteFrame* find(std::string_view name) {
    for (const Sheet& sheet : sheets())
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return found->second;
    return nullptr;
}

SpriteFrame* get(std::string_view name) {
    SpriteFrame* frame = find(name);
    if (!frame) logError("%s: no such sprite frame is loaded", std::string(name).c_str());
    return frame;
}

}  // namespace engine::frameCache
