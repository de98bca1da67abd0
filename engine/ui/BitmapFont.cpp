/*
 * Reads a font description line by line, then loads the page it names and points each character's
 * glyph at that texture. `readLine` takes the values of the line kinds it knows through `Fields`,
 * which notes a missing one, so one check per line is enough. Later lookups use the two maps
 * filled here, and `find` adds blanks to the map of characters.
 */
#include "ui/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "platform/FileCache.h"
#include "render/Quads.h"
#include "render/TextureCache.h"

namespace engine {
namespace {

/// The `key=value` pairs of one line. It remembers whether one was asked for in vain.
class Fields {
public:
    explicit Fields(std::string_view line) : line_(line) {}

    int number(const std::string& key) {
        const std::string_view text = after(" " + key + "=");
        int value = 0;
        // A missing key gives an empty text, which fails here just as one without digits does.
        // Reading stops at the first character that isn't a digit, so `12 y=3` gives 12.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) complete_ = false;
        return value;
    }
    float length(const std::string& key) { return static_cast<float>(number(key)); }
    std::string_view quoted(const std::string& key) {
        const std::string_view text = after(" " + key + "=\"");
        if (text.find('"') == text.npos) complete_ = false;
        return text.substr(0, text.find('"'));
    }
    bool isComplete() const { return complete_; }

private:
    // Callers put a space before the key, so that ` x=` can't match the end of a longer key. The
    // result runs on to the end of the line, and is empty without the marker.
    std::string_view after(const std::string& marker) const {
        const std::size_t at = line_.find(marker);
        return line_.substr(at == line_.npos ? line_.size() : at + marker.size());
    }

    std::string_view line_;
    bool complete_ = true;
};

}  // namespace

std::optional<BitmapFont> BitmapFont::read(std::string_view file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;

    BitmapFont font;
    font.file_ = file;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (!font.readLine(line)) return rejectFile(file, "a field is missing in \"" + line.substr(0, 40) + "\"");
    if (font.lineHeight_ <= 0 || font.pageFile_.empty() || font.characters_.empty())
        return rejectFile(file, "a font needs a line height, a page and characters");

    // Loaded after the loop, so `page` and `char` lines may come in either order.
    font.page_ = textureCache::load(fileBeside(file, font.pageFile_));
    if (!font.page_) return std::nullopt;
    for (auto& [code, character] : font.characters_) {
        if (!liesWithin(character.glyph.source, font.page_->getSize()))
            return rejectFile(file, "a character lies outside the page");
        character.glyph.texture = font.page_;
    }
    return font;
}

// A line of another kind passes, since nothing is asked of it. The space in each prefix keeps a
// `chars` line out of the `char` branch.
bool BitmapFont::readLine(std::string_view line) {
    Fields fields(line);
    if (line.starts_with("common ")) {
        lineHeight_ = fields.length("lineHeight");
    } else if (line.starts_with("page ")) {
        pageFile_ = fields.quoted("file");
    } else if (line.starts_with("char ")) {
        const Rect source{{fields.length("x"), fields.length("y")}, {fields.length("width"), fields.length("height")}};
        const Vec2 offset{fields.length("xoffset"), fields.length("yoffset")};
        characters_[fields.number("id")] = {{nullptr, source, offset}, fields.length("xadvance")};
    } else if (line.starts_with("kerning ")) {
        kernings_[{fields.number("first"), fields.number("second")}] = fields.length("amount");
    }
    return fields.isComplete();
}

float BitmapFont::kerning(char32_t first, char32_t second) {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

// `try_emplace` stores an empty entry for an unknown character, which the next call finds.
// References to entries stay valid while the map grows.
const BitmapFont::Character& BitmapFont::find(char32_t character) {
    const auto [entry, missing] = characters_.try_emplace(character);
    if (missing) logError("%s: no glyph for U+%04X", file_.c_str(), static_cast<unsigned>(character));
    return entry->second;
}

}  // namespace engine
