/*
 * Turns the words of a pattern into timed marks, and marks into MIDI keys with velocities.
 * Pattern::append only divides up the time and keeps each text as written. Names are resolved
 * later, in notesOf, because a degree such as "3" has no key until its chord is known. Each mark
 * points back to its statement for error messages, so the statements must outlive the pattern.
 */
#include "assetbuilder/sound/Notation.h"

#include <array>
#include <map>
#include <optional>

#include "assetbuilder/sound/Statement.h"

namespace assets::sound {
namespace {

const std::map<std::string, int> kDrumKeys = {
    {"kick", 36},  {"rim", 37},   {"snare", 38},  {"clap", 39}, {"hat", 42},    {"floor", 43}, {"pedal", 44},
    {"tom", 47},   {"crash", 49}, {"china", 52},  {"tamb", 54}, {"splash", 55}, {"bongo", 60}, {"slap", 62},
    {"conga", 63}, {"tumba", 64}, {"shaker", 70}, {"clip", 76}, {"clop", 77},   {"ting", 81},
};

/// Semitones above the root of a chord's third, fifth and seventh; a plain triad doubles its root instead.
const std::map<std::string, std::array<int, 3>> kChordKinds = {
    {"", {4, 7, 12}}, {"m", {3, 7, 12}},  {"7", {4, 7, 10}},    {"m7", {3, 7, 10}},
    {"6", {4, 7, 9}}, {"dim", {3, 6, 9}}, {"sus2", {2, 7, 12}}, {"sus4", {5, 7, 12}},
};

struct Spelling {
    int pitchClass;
    std::string rest;
};

// Splits "F#4" into pitch class 6 and "4", and "Am" into 9 and "m". The pitch class is not
// wrapped: "Cb" gives -1, so that keyOf puts Cb4 at 59, just below C4.
std::optional<Spelling> spell(const std::string& name) {
    constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return Spelling{kLetters[name[0] - 'A'] + accidental, name.substr(accidental == 0 ? 1 : 2)};
}

int keyOfDegree(const std::string& degree, const Mark& chord, int lowestRoot, const Statement& line) {
    const std::optional<Spelling> root = spell(chord.text);
    if (!root || !kChordKinds.contains(root->rest)) chord.line->fail("'" + chord.text + "' is not a chord");
    const auto [third, fifth, seventh] = kChordKinds.at(root->rest);
    const std::map<std::string, int> intervals = {{"-5", fifth - 12}, {"1", 0},          {"3", third},
                                                  {"5", fifth},       {"7", seventh},    {"8", 12},
                                                  {"10", third + 12}, {"12", fifth + 12}};
    if (!intervals.contains(degree)) line.fail("'" + degree + "' is not a note, a drum or a degree");
    // The 24 keeps the remainder from going negative. With "Am" and a lowest root of 48 the root
    // is 48 + 9 = 57, so "3" gives 60 and "-5" gives 52.
    return lowestRoot + (root->pitchClass - lowestRoot % 12 + 24) % 12 + intervals.at(degree);
}

// Removes the accent from `name`, so this has to run before the name is looked up.
int takeVelocity(std::string& name) {
    const int velocity = name.ends_with('!') ? 112 : name.ends_with('?') ? 66 : 0;
    if (velocity == 0) return 92;
    name.pop_back();
    return velocity;
}

}  // namespace

void Pattern::append(const Statement& line, size_t skip, double stepsPerWord, double stepsPerBar) {
    for (size_t i = skip; i < line.words.size(); ++i) {
        if (line.words[i] == "|") {
            if (static_cast<int>(steps) % static_cast<int>(stepsPerBar) != 0) line.fail("a bar has the wrong length");
            continue;
        }
        const std::vector<std::string> parts = split(line.words[i], ',');
        // With one step per word, "C4,E4" becomes two marks of half a step each.
        const double length = stepsPerWord / parts.size();
        for (size_t part = 0; part < parts.size(); ++part) {
            if (parts[part] != "-") {
                marks.push_back({steps + part * length, length, parts[part], &line});
            } else if (!marks.empty()) {
                // This may lengthen a mark from an earlier word or line. A "." is stored as a mark
                // too, so a dash after a rest prolongs the rest, not the note before it.
                marks.back().length += length;
            }
        }
        steps += stepsPerWord;
    }
}

std::vector<Note> notesOf(const Mark& mark, const Mark* chord, int lowestRoot) {
    std::vector<Note> notes;
    if (mark.text == ".") return notes;
    for (std::string name : split(mark.text, '+')) {
        const int velocity = takeVelocity(name);
        // Drum names win, then anything that doesn't begin like a note is a degree, provided there
        // is a chord. The rest must be full note names.
        const int key = kDrumKeys.contains(name) ? kDrumKeys.at(name)
                        : chord && !spell(name)  ? keyOfDegree(name, *chord, lowestRoot, *mark.line)
                                                 : keyOf(name, *mark.line);
        notes.push_back({mark.start, mark.length, key, velocity});
    }
    return notes;
}

int keyOf(const std::string& name, const Statement& line) {
    const std::optional<Spelling> note = spell(name);
    if (!note || note->rest.size() != 1 || note->rest[0] < '0' || note->rest[0] > '8') {
        line.fail("'" + name + "' is not a note");
    }
    // "F#4" gives 12 * 5 + 6 = 66.
    return 12 * (note->rest[0] - '0' + 1) + note->pitchClass;
}

}  // namespace assets::sound
