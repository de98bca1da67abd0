/*
 * Provides the processing that sources, effects and tunes share: levels, fades, mixing, filtering,
 * reverberation and limiting. Most functions change a signal in place, while the reverberation and
 * the loudness measurement work on copies. Curves feed the filter its cutoff, and the filter in
 * turn prepares the input of both the reverberation and the loudness measurement. Lengths in
 * seconds become sample counts through toSamples.
 */
#include "assetbuilder/sound/Signal.h"

#include <algorithm>

namespace assets::sound {
namespace {

struct Segment {
    double from, to, fraction;
};

// Needs at least one point. With three points, a progress of 0.75 is position 1.5: halfway from
// the second to the third. At progress 1 the index is already the last, so the next one is capped
// there; a lone point thus gives a constant.
Segment segmentAt(const std::vector<double>& points, double progress) {
    const size_t last = points.size() - 1;
    const double position = std::clamp(progress, 0.0, 1.0) * last;
    const auto index = static_cast<size_t>(position);
    return {points[index], points[std::min(index + 1, last)], position - index};
}

/// Echoes of `dry` every `delay` samples, each duller than the last.
Signal combEchoes(const Signal& dry, size_t delay, double seconds) {
    // Chosen so that the echoes lose 60 dB over `seconds`. A delay of 1087 samples and 1.3 seconds
    // (57330 samples) give about -1.14 dB per round, a factor of 0.877.
    const double feedback = fromDecibels(-60.0 * delay / toSamples(seconds));
    Signal echoes(dry.size());
    double dulled = 0;
    for (size_t i = delay; i < dry.size(); ++i) {
        // A one-pole low-pass inside the loop: each round goes through it again, so the highs die
        // first.
        dulled += 0.6 * (dry[i - delay] + feedback * echoes[i - delay] - dulled);
        if (std::abs(dulled) < 1e-12) dulled = 0;  // denormal numbers are slow
        echoes[i] = dulled;
    }
    return echoes;
}

// An all-pass filter: it smears the echoes in time without favouring any frequency. The copy is
// needed because signal[i - delay] already holds output when it is read.
void diffuse(Signal& signal, size_t delay) {
    const Signal input = signal;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = -0.6f * input[i] + (i < delay ? 0 : input[i - delay] + 0.6f * signal[i - delay]);
    }
}

}  // namespace

double Curve::linear(double progress) const {
    const auto [from, to, fraction] = segmentAt(points, progress);
    return from + (to - from) * fraction;
}

double Curve::geometric(double progress) const {
    const auto [from, to, fraction] = segmentAt(points, progress);
    // From 200 to 800, halfway is 400. The points must be above 0 for the ratio to make sense;
    // equal ones skip the division.
    return from == to ? from : from * std::pow(to / from, fraction);
}

float peak(const Signal& signal) {
    float highest = 0;
    for (float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void normalise(Signal& signal) {
    if (const float highest = peak(signal); highest > 0) amplify(signal, 1 / highest);
}

void fadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const size_t in = std::min(toSamples(inSeconds), signal.size());
    const size_t out = std::min(toSamples(outSeconds), signal.size());
    for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / out;
}

void trimSilentTail(Signal& signal) {
    // About 0.002 of the peak. A signal of nothing but zeros has a floor of 0 and is trimmed to
    // empty, which playNotes relies on to notice silence.
    const double floor = peak(signal) * fromDecibels(-54);
    while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
}

void mixInto(Signal& target, const Signal& source, size_t offset, double gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff sweeps.
void filter(Signal& signal, Pass pass, const Curve& hertz, double resonance) {
    constexpr size_t kRetuneEvery = 16;
    const double damping = 1 / resonance;
    double tuning = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            const double cutoff = hertz.geometric(static_cast<double>(i) / signal.size());
            // The tangent runs to infinity at half the sample rate, so the cutoff is capped at
            // 0.45 of it. Retuning only every 16 samples saves most of the costly calls.
            tuning = std::tan(std::numbers::pi * std::min(cutoff / kSampleRate, 0.45));
        }
        const double input = signal[i] + 1e-18;  // keeps the states out of the slow denormal range
        // Each integrator's output depends on its input at the same instant, so the loop is solved
        // for the high-pass output first; band and low then follow from it.
        const double high = (input - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const double band = tuning * high + bandState;
        const double low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        signal[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    }
}

Signal reverberation(const Signal& dry, double seconds, double size) {
    Signal input = dry;
    // The combs return as many samples as they are given, so the room for the tail has to be added
    // first.
    input.resize(dry.size() + toSamples(seconds));
    filter(input, Pass::High, {{180}});
    Signal wet;
    // No delay is a multiple of another, which keeps the echoes of the combs from piling up at the
    // same moments.
    for (int delay : {1087, 1229, 1361, 1511, 1657, 1823}) {
        mixInto(wet, combEchoes(input, delay * size, seconds), 0, 0.25);
    }
    for (int delay : {523, 337, 113}) diffuse(wet, delay * size);
    return wet;
}

std::vector<double> loudnessOverTime(Signal signal) {
    const size_t window = toSamples(0.2);
    filter(signal, Pass::High, {{100}}, 0.5);
    std::vector<double> levels;
    for (size_t start = 0; start < signal.size(); start += window / 4) {
        double energy = 0;
        for (size_t i = start; i < std::min(start + window, signal.size()); ++i) energy += signal[i] * signal[i];
        // Divides by the full window even where the signal ends sooner, so the last levels read
        // lower.
        levels.push_back(std::sqrt(energy / window));
    }
    return levels;
}

void limit(std::span<Signal> channels) {
    constexpr float kCeiling = 0.75f;
    const float attack = 1.0f / toSamples(0.003);
    const float release = 1.0f / toSamples(0.06);
    Signal gains(channels.front().size(), 1);
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) {
            // A sample of 1.5 asks for a gain of 0.5, and one within the ceiling for 1. All
            // channels share the lowest gain, so the stereo image doesn't shift. They must be at
            // least as long as the first.
            gains[i] = std::min(gains[i], kCeiling / std::max(std::abs(channel[i]), kCeiling));
        }
    }
    // The forward pass slows the recovery after a peak, and the backward pass starts the dip
    // before it. Both only lower gains, so the ceiling still holds.
    for (size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + release);
    for (size_t i = gains.size(); i-- > 1;) gains[i - 1] = std::min(gains[i - 1], gains[i] + attack);
    for (Signal& channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
    }
}

}  // namespace assets::sound
