/*
 * Gathers the strings of all sources into one table per language, writes the tables, and then
 * hands them to the font step. The fonts come last because they may draw their characters from the
 * finished tables.
 */
#include <map>

#include "assetbuilder/core/Json.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

namespace {

constexpr const char* kLanguages[] = {"en", "ru"};

/// One line of a string table. What the game's reader would drop or cut short is refused.
std::string tableLine(const std::string& key, const Json& value) {
    const std::string text = value.string();
    if (key.empty() || key.find_first_of("=\"\n") != std::string::npos) value.fail("has a key that can't be stored");
    if (text.starts_with('"') || text.ends_with('"')) value.fail("must not begin or end with a straight quote");

    std::string line = '"' + key + "\" = \"";
    // A line break is stored as a backslash and an n, so each entry stays on one line.
    for (const char c : text) line += c == '\n' ? "\\n" : std::string(1, c);
    // Searches the finished line, so a marker in the key is refused too.
    for (const char* marker : {"//", "/*", "*/"}) {
        if (line.find(marker) != std::string::npos) value.fail(std::string("must not hold ") + marker);
    }
    return line + "\";\n";
}

}  // namespace

void planTexts(Plan& plan) {
    std::map<std::string, Path> homes;
    StringTables tables;
    plan.forEachSource("strings", ".json", [&](const Path& source) {
        for (const Json& entry : Json::load(source).items()) {
            plan.attempt(source, [&] {
                // Keys are unique across all the source files; the first file to use one owns it.
                const auto [home, isNew] = homes.emplace(entry.key(), source);
                if (!isNew) entry.fail("is already in " + home->second.filename().string());
                for (const char* language : kLanguages) tables[language] += tableLine(entry.key(), entry[language]);
            });
        }
    });
    for (const std::string language : kLanguages) {
        // Indexing creates a table that got no lines, so each language still has its file and its
        // fonts.
        plan.addFile("localization_strings/" + language + ".strings", tables[language]);
    }
    planFonts(plan, tables);
}

}  // namespace assets
