/*
 * Renders a tune into two channels that loop without a gap. Arrangement resolves the sections into
 * notes per track, timed in steps; perform and Clock turn those into seconds, and playNotes into
 * sound. renderTune then balances the tracks, adds a shared hall, folds the tail back over the
 * start and limits the result. Patterns and marks refer into the parsed source, which has to stay
 * in place throughout.
 */
#include "assetbuilder/sound/Tune.h"

#include <algorithm>
#include <map>

#include "assetbuilder/sound/Sampler.h"
#include "assetbuilder/sound/Statement.h"

namespace assets::sound {
namespace {

constexpr double kLoudness = -31;  // dB, well under the effects
constexpr double kHallSeconds = 1.3;

/// The notes of each track, laid out section after section and timed in steps.
class Arrangement {
public:
    // The bar is rounded up to a whole number of at least 1, because Pattern::append takes an
    // integer remainder by it.
    Arrangement(const Statement& tune, const std::vector<Statement>& source)
        : source_(source), stepsPerBar_(std::ceil(tune.positive("bar"))) {
        for (const Statement& section : tune.body) addSection(section);
    }

    const std::map<std::string, std::vector<Note>>& tracks() const { return tracks_; }
    double steps() const { return steps_; }

private:
    Pattern read(const Statement& heading, double stepsPerWord) const {
        Pattern pattern;
        for (const Statement& line : heading.body) pattern.append(line, 0, stepsPerWord, stepsPerBar_);
        // Besides keeping sections aligned, this ensures that chordAt has a mark to return and
        // that the loop in addPart moves forward.
        if (pattern.marks.empty() || std::fmod(pattern.steps, stepsPerBar_) != 0) {
            heading.fail(heading.name() + " must fill whole bars");
        }
        return pattern;
    }

    void addSection(const Statement& section) {
        // A section's keyword names its chords, and its options pair tracks with patterns. A word
        // of the chords lasts a whole bar, so "Am,F" changes chord halfway through.
        const Pattern chords = read(findStatement(source_, "chords", section.keyword(), section), stepsPerBar_);
        for (const auto& [track, pattern] : section.options) {
            addPart(findStatement(source_, "track", track, section),
                    read(findStatement(source_, "pattern", pattern, section), 1), chords);
        }
        // Advances only after all parts are added, so that they start together.
        steps_ += chords.steps;
    }

    /// Repeats `pattern` for as long as the chords last.
    void addPart(const Statement& track, const Pattern& pattern, const Pattern& chords) {
        const int lowestRoot = keyOf(track.has("root") ? track.text("root") : "C3", track);
        for (double offset = 0; offset < chords.steps; offset += pattern.steps) {
            for (const Mark& mark : pattern.marks) {
                // Marks are in order of time, so the rest would start too late as well. A pattern
                // longer than the chords is cut off here, though a note begun in time keeps its
                // full length.
                if (offset + mark.start >= chords.steps) break;
                for (Note note : notesOf(mark, &chordAt(chords, offset + mark.start), lowestRoot)) {
                    note.start += steps_ + offset;
                    tracks_[track.name()].push_back(note);
                }
            }
        }
    }

    static const Mark& chordAt(const Pattern& chords, double step) {
        // Finds the first chord that starts after `step` and goes back one. With chords at 0, 8
        // and 16, step 8 gets the second. A step before the first chord gets the first.
        const auto next = std::ranges::upper_bound(chords.marks, step, {}, &Mark::start);
        return next == chords.marks.begin() ? *next : *std::prev(next);
    }

    const std::vector<Statement>& source_;
    double stepsPerBar_;
    std::map<std::string, std::vector<Note>> tracks_;
    double steps_ = 0;
};

/// Turns steps into seconds. A beat is two steps, and swing delays the second of them.
struct Clock {
    double secondsPerStep;
    double swing;

    // The delay grows from 0 on even steps to `swing` on odd ones and back. At a tempo of 120 a
    // step is 0.25 seconds, so a swing of 0.2 moves step 1 from 0.25 to 0.3 and leaves step 2 at
    // 0.5.
    double at(double step) const { return (step + swing * (1 - std::abs(std::fmod(step, 2) - 1))) * secondsPerStep; }
};

/// Times the notes in seconds, with the small unevenness of a player's hands.
std::vector<Note> perform(std::vector<Note> notes, const Statement& track, const Clock& clock) {
    // The seed depends only on the number of notes, so a tune comes out the same on each build.
    Dice dice(static_cast<uint32_t>(notes.size()));
    for (Note& note : notes) {
        const double start = clock.at(note.start);
        // Length and accent are worked out while note.start still counts steps; it is overwritten
        // with seconds below. Notes on a beat get 3 more velocity, others 3 less.
        note.length = (clock.at(note.start + note.length) - start) * track.number("hold", 0.9);
        note.velocity += static_cast<int>(5 * dice.roll()) + (std::fmod(note.start, 2) == 0 ? 3 : -3);
        // Up to 6 ms late but not early, so no note starts before 0.
        note.start = start + 0.003 * (1 + dice.roll());
        note.key += 12 * static_cast<int>(track.number("octave", 0));
    }
    return notes;
}

/// The level while the signal plays, so that a track is not judged by its rests.
double playingLoudness(const Signal& signal) {
    const std::vector<double> levels = loudnessOverTime(signal);
    // The gate is about an eighth of the loudest level. That level itself passes, so the count is
    // at least 1.
    const double gate = std::ranges::max(levels) * fromDecibels(-18);
    double energy = 0, count = 0;
    for (double level : levels) {
        if (level < gate) continue;
        energy += level * level;
        ++count;
    }
    return std::sqrt(energy / count);
}

/// Lays what rings on past the end over the start, where it is heard when the loop comes round.
void wrapTail(Signal& signal, size_t length) {
    // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
    // sample 250 is added to sample 50. A signal that is too short is padded with silence instead.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

}  // namespace

std::vector<Signal> renderTune(const Statement& tune, const std::vector<Statement>& source) {
    tune.allowOnly("tempo bar swing");
    const Arrangement arrangement(tune, source);
    if (arrangement.tracks().empty()) tune.fail(tune.name() + " is silent");
    const Clock clock{30 / tune.positive("tempo"), tune.number("swing", 0)};

    std::vector<Signal> channels(2);
    Signal centre;
    for (const auto& [name, notes] : arrangement.tracks()) {
        const Statement& track = findStatement(source, "track", name, tune);
        track.allowOnly("instrument gain pan hold octave root");
        const Signal signal = playNotes(track, perform(notes, track, clock));
        // Dividing by the measured loudness puts the tracks on an equal footing, so `gain` sets
        // their balance whatever the instrument's own volume.
        const double gain = fromDecibels(track.number("gain", 0)) / playingLoudness(signal);
        const double pan = track.number("pan", 0);
        mixInto(channels[0], signal, 0, gain * (1 - pan));
        mixInto(channels[1], signal, 0, gain * (1 + pan));
        mixInto(centre, signal, 0, gain);
    }

    // Measured on the unpanned mix, so both channels get the same gain and panning doesn't affect
    // the level.
    const double gain = fromDecibels(kLoudness) / playingLoudness(centre);
    double hallSize = 1;
    for (Signal& channel : channels) {
        mixInto(channel, reverberation(centre, kHallSeconds, hallSize), 0, 0.25);
        // A slightly larger hall for the second channel gives it different echoes, which makes the
        // reverberation stereo.
        hallSize += 0.07;
        // Has to follow the reverberation, so that the hall's tail wraps too. It also makes both
        // channels equally long, as limit needs.
        wrapTail(channel, toSamples(clock.at(arrangement.steps())));
        amplify(channel, gain);
    }
    // Comes last because its ceiling is absolute: a gain applied afterwards would shift it.
    limit(channels);
    return channels;
}

}  // namespace assets::sound
