#include "assetbuilder/sound/Sources.h"

#include <array>
#include <map>

#include "assetbuilder/sound/Sampler.h"
#include "assetbuilder/sound/Statement.h"

namespace assets::sound {
namespace {

constexpr double kHighestPartial = 15000;  // Hz

/// A man's first three formants in Hz, and how much of the sound is voice and how much breath.
struct Phone {
    std::array<double, 3> formants;
    double voice = 1;
    double breath = 0.05;
};

const std::map<char, Phone> kPhones = {
    {'a', {{760, 1200, 2550}}},         {'e', {{540, 1820, 2500}}},       {'i', {{310, 2220, 2950}}},
    {'o', {{510, 860, 2450}}},          {'u', {{330, 800, 2300}}},        {'w', {{300, 620, 2200}, 0.6}},
    {'y', {{270, 2150, 3000}, 0.6}},    {'l', {{340, 1150, 2750}, 0.55}}, {'n', {{250, 1450, 2500}, 0.3, 0}},
    {'h', {{620, 1500, 2500}, 0, 0.5}},
};

/// One resonance of the throat, with a gain of 1 at low frequencies so that several can be chained.
class Formant {
public:
    double pass(double input, double hertz, double bandwidth) {
        const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        const double first = 2 * radius * std::cos(kTurn * hertz / kSampleRate);
        const double second = -radius * radius;
        const double output = (1 - first - second) * input + first * last_ + second * beforeLast_;
        beforeLast_ = last_;
        last_ = output;
        return output;
    }

private:
    double last_ = 0;
    double beforeLast_ = 0;
};

/// The phones of a layer's `say` option, spread evenly over its length.
struct Utterance {
    std::array<Curve, 5> formants = {{{}, {}, {}, {{3500}}, {{4500}}}};
    Curve voice, breath;

    explicit Utterance(const Statement& layer) {
        if (layer.text("say").empty()) layer.fail("there is nothing to say");
        for (char letter : layer.text("say")) {
            if (!kPhones.contains(letter)) layer.fail(std::string("a voice cannot say ") + letter);
            const Phone& phone = kPhones.at(letter);
            for (size_t i = 0; i < phone.formants.size(); ++i) formants[i].points.push_back(phone.formants[i]);
            voice.points.push_back(phone.voice);
            breath.points.push_back(phone.breath);
        }
    }
};

Signal silence(const Statement& layer) {
    return Signal(toSamples(layer.positive("length")));
}

/// Harmonics that fall off as 1/n^`slope`, following the layer's `hz` and vibrato; `jitter` makes the pitch wander.
Signal oscillate(const Statement& layer, double pitch, int harmonics, double slope, double jitter, Dice& dice) {
    const Curve hertz = frequencies(layer, "hz", pitch);
    const double vibrato = layer.number("vibrato", 0);
    const double rate = layer.number("rate", 6);
    std::vector<double> weights;
    for (int n = 1; n <= harmonics; ++n) weights.push_back(std::pow(n, -slope));

    Signal signal = silence(layer);
    double phase = 0, wander = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        wander = 0.998 * wander + 0.1 * jitter * dice.roll();
        const double bend = wander + vibrato * std::sin(kTurn * rate * i / kSampleRate);
        const double frequency = hertz.geometric(static_cast<double>(i) / signal.size()) * fromSemitones(bend);
        phase += kTurn * frequency / kSampleRate;
        for (int n = 1; n <= harmonics && n * frequency < kHighestPartial; ++n) {
            signal[i] += weights[n - 1] * std::sin(n * phase);
        }
    }
    return signal;
}

}  // namespace

Curve frequencies(const Statement& layer, const char* key, double pitch) {
    Curve curve{layer.numbers(key, '>')};
    for (double& hertz : curve.points) {
        if (hertz <= 0) layer.fail(std::string(key) + " must be above 0");
        hertz *= pitch;
    }
    return curve;
}

Signal makeNoise(const Statement& layer, double, Dice& dice) {
    Signal signal = silence(layer);
    for (float& sample : signal) sample = dice.roll();
    return signal;
}

Signal makeTone(const Statement& layer, double pitch, Dice& dice) {
    return oscillate(layer, pitch, static_cast<int>(layer.number("harmonics", 1)), 1.0, 0.0, dice);
}

Signal makeModes(const Statement& layer, double pitch, Dice& dice) {
    Signal signal = silence(layer);
    const double fundamental = layer.positive("hz") * pitch;
    for (double ratio : layer.numbers("partials", ',')) {
        if (ratio <= 0) layer.fail("partials must be above 0");
        const double hertz = fundamental * ratio * (1 + 0.004 * dice.roll());
        if (hertz > kHighestPartial) continue;
        // Higher modes start weaker and die sooner; where the object is struck shifts their balance.
        double level = (1 + 0.3 * dice.roll()) / std::sqrt(ratio);
        const double fall = fromDecibels(-55 * std::sqrt(ratio) / signal.size());
        for (size_t i = 0; i < signal.size(); ++i, level *= fall) {
            signal[i] += level * std::sin(kTurn * hertz * i / kSampleRate);
        }
    }
    return signal;
}

Signal makeVoice(const Statement& layer, double pitch, Dice& dice) {
    const Utterance utterance(layer);
    // A higher voice comes from a smaller throat, but the throat shrinks much less than the pitch rises.
    const double throat = layer.number("throat", 1) * std::cbrt(pitch);
    std::array<Formant, 5> formants;
    Signal signal = oscillate(layer, pitch, 32, 0.75, 0.2, dice);
    double lastSample = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / signal.size();
        double sample = signal[i] * utterance.voice.linear(progress) + dice.roll() * utterance.breath.linear(progress);
        for (size_t n = 0; n < formants.size(); ++n) {
            sample = formants[n].pass(sample, throat * utterance.formants[n].linear(progress), 120 + 45.0 * n);
        }
        // The lips pass the highs better than the lows; without that the voice sounds muffled and a phone's
        // small speaker, which plays little below 500 Hz, hardly carries it.
        signal[i] = sample - lastSample;
        lastSample = sample;
    }
    return signal;
}

Signal makeNotes(const Statement& layer, double pitch, Dice&) {
    const double step = layer.positive("step");
    const int transposition = static_cast<int>(std::lround(12 * std::log2(pitch)));
    Pattern pattern;
    pattern.append(layer, 1, 1, 1);
    std::vector<Note> notes;
    for (const Mark& mark : pattern.marks) {
        for (const Note& note : notesOf(mark)) {
            notes.push_back({note.start * step, note.length * step * 0.9, note.key + transposition, note.velocity});
        }
    }
    Signal signal = playNotes(layer, notes);
    if (layer.has("length")) signal.resize(toSamples(layer.positive("length")));
    return signal;
}

}  // namespace assets::sound
