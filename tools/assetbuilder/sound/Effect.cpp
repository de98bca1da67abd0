/*
 * Renders a sound effect from its statement: layers are made, shaped and mixed, and the mix is
 * then finished to a set loudness. `LayerMixer` calls itself for layers that use a recipe, passing
 * the pitch down as a factor. One `Dice`, seeded from the sound's name, serves all layers, so
 * adding or reordering rolls changes what later ones get.
 */
#include "assetbuilder/sound/Effect.h"

#include <algorithm>
#include <map>

#include "assetbuilder/sound/Sources.h"
#include "assetbuilder/sound/Statement.h"

namespace assets::sound {
namespace {

// Counts nesting below the sound itself, at depth 0. Recipes that use each other in a circle are
// caught by this limit, and so is an honest chain that goes deeper.
constexpr int kDeepestRecipe = 8;
// The space at the end matters, as the options of the layer's kind are appended to this.
constexpr const char* kLayerOptions =
    "at gain pitch low band high q attack decay release shape flutter drive repeat over slow scatter detune climb "
    "fade ";

struct Source {
    Signal (*make)(const Statement&, double, Dice&);
    const char* options;
    double decay;    // dB over the layer's length, unless it has a shape
    double attack;   // seconds
    double release;  // seconds
};

// `use` has no function of its own, which tells `renderOnce` to mix a recipe instead.
const std::map<std::string, Source> kSources = {
    {"noise", {makeNoise, "length", 45, 0.001, 0.004}},
    {"tone", {makeTone, "length hz harmonics vibrato rate", 45, 0.002, 0.008}},
    {"modes", {makeModes, "length hz partials", 0, 0.0004, 0.004}},
    {"voice", {makeVoice, "length hz say throat vibrato rate", 0, 0.02, 0.06}},
    {"notes", {makeNotes, "length instrument step", 0, 0, 0.25}},
    {"use", {nullptr, "", 0, 0, 0}},
};

// Filters run in the order low, band, high, however the layer lists them. The layer's pitch goes
// into their frequencies, so that they follow a sound that is shifted.
void applyFilters(Signal& signal, const Statement& layer, double pitch) {
    for (const auto& [key, pass] : {std::pair{"low", Pass::Low}, {"band", Pass::Band}, {"high", Pass::High}}) {
        if (!layer.has(key)) continue;
        const Curve hertz = frequencies(layer, key, pitch);
        filter(signal, pass, hertz, layer.has("q") ? layer.positive("q") : 0.707);
        // One pass leaves too much hiss on what should be a rumble.
        if (pass == Pass::Low) filter(signal, pass, hertz);
    }
}

/// Makes the level jump about at random, `rate` times a second: the roll of thunder, the licking of flames.
void applyFlutter(Signal& signal, double rate, Dice& dice) {
    Curve levels;
    // One level for each jump, and two more so that there is always a pair to blend between: a
    // rate of 10 over two seconds gives 22.
    levels.points.resize(2 + static_cast<size_t>(rate * signal.size() / kSampleRate));
    for (double& level : levels.points) level = fromDecibels(7 * dice.roll());
    // The first level is fixed, so the start of the sound doesn't depend on a roll.
    levels.points.front() = fromDecibels(7);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= levels.linear(static_cast<double>(i) / signal.size());
}

void applyEnvelope(Signal& signal, const Statement& layer, const Source& source) {
    const Curve shape{layer.has("shape") ? layer.numbers("shape", '>') : std::vector{1.0}};
    // A shape replaces the default decay, but a decay that the layer gives itself applies on top.
    // With 45 dB, the middle of the layer is 22.5 dB down.
    const double decay = layer.number("decay", layer.has("shape") ? 0 : source.decay);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / signal.size();
        signal[i] *= shape.linear(progress) * fromDecibels(-decay * progress);
    }
    fadeEnds(signal, layer.number("attack", source.attack), layer.number("release", source.release));
}

// Brings the signal to a standard level first, so that `drive` bends it equally however loud the
// layer came out.
void saturate(Signal& signal, double drive) {
    normalise(signal);
    for (float& sample : signal) sample = std::tanh(drive * sample);
}

/// Mixes layers, and the recipes that they use, into one signal.
class LayerMixer {
public:
    LayerMixer(const std::vector<Statement>& source, uint32_t seed) : source_(source), dice_(seed) {}

    Signal mix(const Statement& heading, double pitch, int depth) {
        if (depth > kDeepestRecipe) heading.fail("a recipe uses itself");
        Signal signal;
        for (const Statement& layer : heading.body) addLayer(signal, layer, pitch, depth);
        return signal;
    }

private:
    void addLayer(Signal& signal, const Statement& layer, double pitch, int depth) {
        const int count = static_cast<int>(layer.number("repeat", 1));
        const double slow = layer.has("slow") ? layer.positive("slow") : 1;
        for (int i = 0; i < count; ++i) {
            const double scatter = layer.number("scatter", 0);
            const double slip = scatter * dice_.roll();
            // Runs from 0 at the first repeat to 1 at the last. A single one stays at 0, which
            // avoids dividing by zero, and the clamp keeps scattered repeats in range.
            const double turn = count == 1 ? 0 : std::clamp((i + slip) / (count - 1), 0.0, 1.0);
            // Above 1, `slow` crowds the repeats together at the start and spreads them towards
            // the end. With 2, a turn of 0.75 becomes 1 - 0.25 ^ 0.5 = 0.5, while 0 and 1 stay
            // put.
            const double progress = 1 - std::pow(1 - turn, 1 / slow);
            // Three repeats with a `climb` of 12 and no `slow`, scatter or detune are raised by 0,
            // 6 and 12 semitones.
            const double semitones = layer.number("pitch", 0) + layer.number("climb", 0) * progress +
                                     layer.number("detune", 0) * dice_.roll();
            const double decibels =
                layer.number("gain", 0) - layer.number("fade", 0) * progress + 4 * scatter * dice_.roll();
            mixInto(signal, renderOnce(layer, pitch * fromSemitones(semitones), depth),
                    toSamples(layer.number("at", 0) + layer.number("over", 0) * progress), fromDecibels(decibels));
        }
    }

    // Makes one repeat of a layer. The order counts: the envelope comes after the filters and the
    // flutter, so it shapes what they leave, and `drive` then acts on the shaped sound.
    Signal renderOnce(const Statement& layer, double pitch, int depth) {
        if (!kSources.contains(layer.keyword())) layer.fail("'" + layer.keyword() + "' is not a kind of layer");
        const Source& source = kSources.at(layer.keyword());
        layer.allowOnly(std::string(kLayerOptions) + source.options);
        Signal signal = source.make ? source.make(layer, pitch, dice_)
                                    : mix(findStatement(source_, "recipe", layer.name(), layer), pitch, depth + 1);
        applyFilters(signal, layer, pitch);
        if (layer.has("flutter")) applyFlutter(signal, layer.positive("flutter"), dice_);
        applyEnvelope(signal, layer, source);
        if (layer.has("drive")) saturate(signal, layer.positive("drive"));
        // Levels out what the steps above did to the volume, so that `gain` and `fade` in
        // `addLayer` set the balance between layers.
        normalise(signal);
        return signal;
    }

    const std::vector<Statement>& source_;
    Dice dice_;
};

/// Variants of one recipe differ because their names do.
uint32_t seedOf(const std::string& name) {
    // Unsigned arithmetic wraps round on long names, which is well defined. The name `ab` gives 97
    // * 31 + 98 = 3105.
    uint32_t seed = 0;
    for (unsigned char character : name) seed = seed * 31 + character;
    return seed;
}

}  // namespace

std::vector<Signal> renderEffect(const Statement& sound, const std::vector<Statement>& source) {
    sound.allowOnly("loudness room");
    Signal signal = LayerMixer(source, seedOf(sound.name())).mix(sound, 1, 0);
    // Must come before the loudness step, which divides by the loudness of the signal.
    if (peak(signal) == 0) sound.fail(sound.name() + " is silent");
    if (sound.has("room")) mixInto(signal, reverberation(signal, sound.positive("room")), 0, 0.22);
    filter(signal, Pass::High, {{35}});
    trimSilentTail(signal);
    // The trim may end the signal abruptly, so the fade has to follow it.
    fadeEnds(signal, 0, 0.01);
    // A moment of silence in front keeps the encoder's pre-echo of a sharp attack off the first sample.
    signal.insert(signal.begin(), toSamples(0.012), 0);
    // Scales by the loudest moment rather than the average, so that a long quiet tail doesn't make
    // the effect louder. The limiter follows because this gain can raise the peaks.
    amplify(signal, fromDecibels(sound.number("loudness", -18)) / std::ranges::max(loudnessOverTime(signal)));
    std::vector<Signal> channels{std::move(signal)};
    limit(channels);
    return channels;
}

}  // namespace assets::sound
