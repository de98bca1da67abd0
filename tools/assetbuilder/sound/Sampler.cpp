#include "assetbuilder/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "assetbuilder/sound/Statement.h"

namespace assets::sound {
namespace {

constexpr int kDrumBank = 128;
constexpr double kLongestRelease = 2.5;  // seconds

struct Preset {
    int program;
    int bank = 0;
};

const std::map<std::string, Preset> kInstruments = {
    {"glockenspiel", {9}},
    {"marimba", {12}},
    {"xylophone", {13}},
    {"bells", {14}},
    {"dulcimer", {15}},
    {"harmonica", {22}},
    {"nylon_guitar", {24}},
    {"steel_guitar", {25}},
    {"double_bass", {32}},
    {"fiddle", {110}},
    {"pizzicato", {45}},
    {"harp", {46}},
    {"timpani", {47}},
    {"strings", {48}},
    {"trumpet", {56}},
    {"trombone", {57}},
    {"tuba", {58}},
    {"muted_trumpet", {59}},
    {"horn", {60}},
    {"brass", {61}},
    {"oboe", {68}},
    {"clarinet", {71}},
    {"piccolo", {72}},
    {"flute", {73}},
    {"whistle", {78}},
    {"banjo", {105}},
    {"koto", {107}},
    {"taiko", {116}},
    {"drums", {0, kDrumBank}},
};

// Synths share what FluidSynth doesn't lock: its global tables, libinstpatch's set-up and the cache that a font's
// samples are unpacked into. So synths are made, loaded and deleted one at a time, and only play in parallel.
std::mutex& setUpLock() {
    static std::mutex lock;
    return lock;
}

template <typename T, void (*destroy)(T*)>
struct LockedDelete {
    void operator()(T* object) const {
        const std::scoped_lock lock(setUpLock());
        destroy(object);
    }
};

/// A dry FluidSynth that plays one preset.
class Instrument {
public:
    explicit Instrument(Preset preset) {
        const std::scoped_lock lock(setUpLock());
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // The font is compressed, and unpacking all of it takes seconds.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), SOUND_FONT_FILE, 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth_.get(), 0, font, preset.bank, preset.program) == FLUID_FAILED) {
            throw std::runtime_error("cannot load an instrument from " SOUND_FONT_FILE);
        }
    }

    /// A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    void playUntil(Signal& signal, size_t end) {
        const size_t start = signal.size();
        if (end <= start) return;
        Signal left(end - start), right(end - start);
        fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        mixInto(signal, left, start, 1);
        mixInto(signal, right, start, 1);
    }

private:
    std::unique_ptr<fluid_settings_t, LockedDelete<fluid_settings_t, delete_fluid_settings>> settings_;
    std::unique_ptr<fluid_synth_t, LockedDelete<fluid_synth_t, delete_fluid_synth>> synth_;
};

}  // namespace

Signal playNotes(const Statement& line, const std::vector<Note>& notes) {
    const auto preset = kInstruments.find(line.text("instrument"));
    if (preset == kInstruments.end()) line.fail("there is no instrument " + line.text("instrument"));

    // Sorted by time and then velocity, so that a repeated key is let go before it is pressed again.
    std::vector<std::tuple<size_t, int, int>> events;
    for (const Note& note : notes) {
        events.emplace_back(toSamples(note.start), note.velocity, note.key);
        events.emplace_back(toSamples(note.start + note.length), 0, note.key);
    }
    std::ranges::sort(events);

    Instrument instrument(preset->second);
    Signal signal;
    for (const auto& [time, velocity, key] : events) {
        instrument.playUntil(signal, time);
        instrument.press(key, velocity);
    }
    instrument.playUntil(signal, signal.size() + toSamples(kLongestRelease));
    fadeEnds(signal, 0, kLongestRelease / 2);
    trimSilentTail(signal);
    if (signal.empty()) line.fail(line.keyword() + " plays nothing");
    return signal;
}

}  // namespace assets::sound
