/*
 * Plans a bitmap font for each style, language and size, plus a plain copy of the TrueType file.
 * The characters are settled while planning, from the style and, if it asks for them, the
 * language's texts; the font files are written when the job runs.
 */
#include <glib.h>

#include "assetbuilder/art/Scale.h"
#include "assetbuilder/fonts/BitmapFont.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

namespace {

constexpr const char* kVersion = "1";

std::set<char32_t> printableCharacters(const std::string& text) {
    // The GLib calls below rely on valid UTF-8, so the check comes before the walk.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw std::runtime_error("a text is not UTF-8");
    std::set<char32_t> characters;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        // Drops control characters such as the tables' line breaks. The set sorts and merges the
        // rest, so "abba" gives a and b.
        if (const char32_t character = g_utf8_get_char(at); character >= ' ') characters.insert(character);
    }
    return characters;
}

void planFont(Plan& plan, const Path& source, const Json& style, const std::string& language,
              const std::string& texts) {
    // `texts` is a whole string table, so the characters of its keys and punctuation come in too.
    const auto characters = printableCharacters(style["characters"].string() + (style["texts"].flag() ? texts : ""));
    std::string recipe = kVersion;
    // The space keeps the codes apart: a and b give "1 97 98".
    for (const char32_t character : characters) recipe += ' ' + std::to_string(character);
    for (std::size_t size = 0; size < kSizeFolders.size(); ++size) {
        const BitmapFont font{FONT_FILE, style, parseScale(style["scale"])[size], characters};
        const std::string base = Path(kSizeFolders[size]) / "fonts_bitmap" / language / style.key();
        plan.add({.name = "font " + base,
                  .inputs = {source, font.typeface},
                  .recipe = recipe,
                  .outputs = {base + ".fnt", base + ".png"},
                  .run = [font](const std::vector<Path>& outputs) { font.write(outputs[0], outputs[1]); }});
    }
}

}  // namespace

void planFonts(Plan& plan, const StringTables& tables) {
    plan.add({.name = "font Domkrat.ttf",
              .inputs = {FONT_FILE},
              .outputs = {"fonts_ttf/Domkrat.ttf"},
              .run = [](const std::vector<Path>& outputs) { writeFile(outputs[0], readFile(FONT_FILE)); }});
    plan.forEachSource("fonts", ".json", [&](const Path& source) {
        for (const Json& style : Json::load(source).items()) {
            for (const auto& [language, texts] : tables) planFont(plan, source, style, language, texts);
        }
    });
}

}  // namespace assets
