#pragma once

#include <string>
#include <vector>

namespace assets::sound {

struct Statement;

/// Something written in a pattern (a note, a drum, a chord's name or one of its degrees), timed in steps.
struct Mark {
    double start = 0;
    double length = 0;
    std::string text;
    const Statement* line = nullptr;
};

/// A run of steps in the notation that docs/content.md describes.
struct Pattern {
    std::vector<Mark> marks;
    double steps = 0;

    /// Adds the words of `line` after the first `skip`. Each takes `stepsPerWord`; a `|` must fall on a bar line.
    void append(const Statement& line, size_t skip, double stepsPerWord, double stepsPerBar);
};

/// A key held down for a while.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// The notes of `mark`, timed in steps. Degrees are read in `chord`, whose root is the first at or above `lowestRoot`.
std::vector<Note> notesOf(const Mark& mark, const Mark* chord = nullptr, int lowestRoot = 0);

/// The MIDI key of a name such as "F#4".
int keyOf(const std::string& name, const Statement& line);

}  // namespace assets::sound
