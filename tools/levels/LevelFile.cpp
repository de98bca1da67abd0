/*
 * Keeps a level's source as lines of text, compiles them on request and edits them in place. A
 * compiled level refers back to the source by spots, each a line counted from 1 and a word counted
 * from 0, and the edits rewrite just the lines that those name. An edit can move words, so spots
 * from an earlier compilation may no longer fit afterwards. Changes stay in memory until they are
 * saved.
 */
#include "levels/LevelFile.h"

#include <algorithm>
#include <cmath>

#include "assetbuilder/core/Text.h"
#include "assetbuilder/levels/Script.h"
#include "desktop/HostOptions.h"

namespace levels {

namespace {

// Reads the models once per process, on first use, because removeMisfits may compile the same
// level many times.
const Footprints& builtFootprints() {
    static const Footprints footprints = [] {
        Footprints all;
        for (const assets::Path& file :
             assets::findFiles(assets::Path(desktop::assetsDirectory()) / "physics_models", ".plist"))
            readFootprints(assets::readFile(file), all);
        return all;
    }();
    return footprints;
}

// The first word must equal the chapter, and one of the others, if there are any, must cover the
// number. With "2 4 7-12", level 9 of chapter 2 is picked by the range. A single "4" splits into
// one piece, which serves as both ends.
bool picks(std::span<const std::string> words, LevelId id) {
    if (words.empty()) return true;
    if (words[0] != (id.isTutorial() ? id.folder() : std::to_string(id.chapter))) return false;
    return words.size() == 1 || std::ranges::any_of(words.subspan(1), [&](const std::string& word) {
               const std::vector<std::string> ends = splitAt(word, '-');
               return !ends.empty() && id.number >= evaluate(ends.front(), {}) &&
                      id.number <= evaluate(ends.back(), {});
           });
}

std::string hundredths(double value) {
    return assets::formatNumber(std::round(value * 100) / 100);
}

}  // namespace

LevelFile::LevelFile(assets::Path path)
    : path_(std::move(path)), id_(LevelId::of(path_)), lines_(splitAt(assets::readFile(path_), '\n')) {}

assets::Path LevelFile::defaultFolder() {
    return LEVELS_DIR;
}

std::vector<LevelFile> LevelFile::select(const assets::Path& folder, std::span<const std::string> words) {
    std::vector<LevelFile> files;
    for (const assets::Path& path : assets::findFiles(folder, ".level"))
        if (picks(words, LevelId::of(path))) files.emplace_back(path);
    if (files.empty()) throw std::runtime_error("there is no such level");
    return files;
}

std::string LevelFile::name() const {
    return id_.folder() + '/' + path_.stem().string();
}

// "01_porch" gives "porch". Without an underscore, find answers npos, adding 1 wraps it to 0, and
// the whole stem is returned.
std::string LevelFile::building() const {
    const std::string stem = path_.stem();
    return stem.substr(stem.find('_') + 1);
}

Level LevelFile::compile() const {
    return compileLevel(id_, text(), builtFootprints());
}

// Strikes one misfit at a time and compiles again, since each erasure shifts the words after it
// and so outdates the remaining spots. The answer has a space before each entry, and is empty when
// everything fitted.
std::string LevelFile::removeMisfits() {
    std::string removed;
    for (Level level = compile(); !level.misfits.empty(); level = compile()) {
        const Spot spot = level.misfits.front();
        std::vector<std::string> words = wordsOf(spot.line);
        const auto place = words.begin() + spot.word;
        const bool isDecor = std::find(words.begin(), place, "decor") != place;
        const bool followsOr = place[-1] == "or", precedesOr = place + 1 != words.end() && place[1] == "or";
        // The other rounds of a block may have room, and a thing that the rules count must not vanish.
        if (lines_[spot.line - 1].starts_with(' ') || !(isDecor || followsOr || precedesOr)) requireRoomForAll(level);

        removed += ' ' + (isDecor ? place[-1] : "spot") + '@' + *place;
        // Two words always go together: a decor's name and its point, or a point and the "or" that
        // joins it to its neighbour. From "1,2 or 3,4 or 5,6", striking 3,4 takes the "or" before
        // it, while striking 1,2 takes the one after it.
        const auto first = isDecor || followsOr ? place - 1 : place;
        words.erase(first, first + 2);
        // A decor line that has lost its last thing would be a bare keyword, so it is emptied.
        if (words.back() == "decor") words.clear();
        setWords(spot.line, words);
    }
    return removed;
}

// Both spots must be on the same line, as only the first one's line is read. Swapping keeps the
// former first spot as an alternative.
void LevelFile::preferSpot(const Spot& first, const Spot& chosen) {
    if (first.word == chosen.word) return;
    std::vector<std::string> words = wordsOf(first.line);
    std::swap(words[first.word], words[chosen.word]);
    setWords(first.line, words);
}

void LevelFile::setSolution(const Level& level) {
    std::erase_if(lines_,
                  [](const std::string& line) { return line.starts_with("target") || line.starts_with("solution"); });
    while (lines_.back().empty()) lines_.pop_back();
    // The newline within the string sets the target apart from the designer's lines by a blank
    // one.
    lines_.push_back("\ntarget " + hundredths(level.target) + (level.targetIsFixed ? " fixed" : ""));
    for (const Round& round : level.solution) {
        // The reference stays valid because nothing is added to lines_ until this round is
        // written.
        std::string& line = lines_.emplace_back("solution");
        for (const Shot& shot : round) {
            // A shot is written as a point in the level, not as a beam's index, so the source
            // doesn't depend on the order of the parts.
            const Point point = level.parts[shot.beam].pointAlong(shot.along);
            line +=
                ' ' + std::string(kBombKinds[shot.kind].name) + ' ' + hundredths(point.x) + ',' + hundredths(point.y);
        }
    }
}

void LevelFile::save() const {
    assets::writeFile(path_, text());
}

std::string LevelFile::text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    return text;
}

// The line is parsed by itself and must hold a statement, since the first one is taken unchecked.
std::vector<std::string> LevelFile::wordsOf(int line) const {
    return parseScript(lines_[line - 1]).front().words;
}

// Joins the words with single spaces, so the line's own spacing is lost, but carries over
// everything from the '#' on. The comment has to be copied before the text is cleared.
void LevelFile::setWords(int line, const std::vector<std::string>& words) {
    std::string& text = lines_[line - 1];
    const std::string comment = text.substr(std::min(text.find('#'), text.size()));
    text.clear();
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    if (!comment.empty()) text += "  " + comment;
}

}  // namespace levels
