/*
 * Looks up display texts in a table read on first use from the .strings file of the player's
 * language, and picks the noun form for a count. LocalizedString fills its static table through
 * loadStringTable, which hands the whole file to parseStringTable to be cut into lines and
 * stripped by the trim helpers. The language comes from PlatformParams, so a lookup can be what
 * first creates the device profile.
 */
#include "shell/LocalizedString.h"

#include <algorithm>
#include <cstdlib>

#include "core/Log.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "shell/PlatformParams.h"

namespace {

std::string_view trimFront(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimBack(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
    return trimBack(trimFront(text, characters), characters);
}

// Peels from the outside in: blanks, opening quote, semicolon, and then the closing quote, which
// is out of reach until the semicolon is off. A backslash followed by n becomes a real line break.
std::string cleanValue(std::string_view raw) {
    std::string value(trimBack(trimBack(trimFront(trim(raw, " \t"), "\""), ";"), "\""));
    for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
    return value;
}

bool isComment(std::string_view line) {
    return engine::contains(line, "/*") || engine::contains(line, "//") || engine::contains(line, "*/");
}

StringTable loadStringTable() {
    const auto text =
        engine::files::read(engine::format("localization_strings/%s.strings", PlatformParams::LOCALIZATION_SUFFIX()));
    return text ? parseStringTable(*text) : StringTable{};
}

}  // namespace

CountForm countFormOf(long long count) {
    // 112 leaves 12, whose tens digit is 1, so it is Many; 22 goes on with 2 and is Few. Taking
    // the remainder first keeps llabs within range even for the lowest long long.
    const long long lastTwo = std::llabs(count % 100);
    if (lastTwo / 10 == 1) return CountForm::Many;
    const long long last = lastTwo % 10;
    if (last == 1) return CountForm::One;
    return last >= 2 && last <= 4 ? CountForm::Few : CountForm::Many;
}

StringTable parseStringTable(std::string_view text) {
    StringTable table;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break after it, and the cut must not run past the end of
        // the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || isComment(line)) continue;
        // emplace keeps the entry already there, so the first of two lines with the same key wins.
        table.emplace(trim(trim(line.substr(0, equals), " \t"), "\""), cleanValue(line.substr(equals + 1)));
    }
    return table;
}

std::string LocalizedString(std::string_view key, std::string_view /*comment*/) {
    static StringTable table;
    // A table that came out empty is loaded again at the next call, and until then keys are
    // returned without a log entry.
    if (table.empty()) table = loadStringTable();

    if (const auto entry = table.find(key); entry != table.end()) return entry->second;
    if (!table.empty()) engine::logError("There is no text for the key %s", std::string(key).c_str());
    return std::string(key);
}
