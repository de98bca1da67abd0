#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace assets::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound, with full scale at ±1.
using Signal = std::vector<float>;

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    /// From -1 to 1.
    double roll() { return engine_() / 2147483648.0 - 1; }

private:
    std::mt19937 engine_;
};

/// A value that passes through evenly spaced points while progress goes from 0 to 1.
struct Curve {
    std::vector<double> points;

    double linear(double progress) const;
    /// Moves by equal ratios, as a pitch should.
    double geometric(double progress) const;
};

enum class Pass { Low, Band, High };

inline size_t toSamples(double seconds) {
    return seconds > 0 ? std::lround(seconds * kSampleRate) : 0;
}
inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}
inline double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

float peak(const Signal& signal);
void amplify(Signal& signal, double gain);
void normalise(Signal& signal);
void fadeEnds(Signal& signal, double inSeconds, double outSeconds);
void trimSilentTail(Signal& signal);

/// Adds `source` to `target`, which grows as needed.
void mixInto(Signal& target, const Signal& source, size_t offset, double gain);

/// A two-pole filter whose cutoff follows `hertz` over the length of the signal.
void filter(Signal& signal, Pass pass, const Curve& hertz, double resonance = 0.707);

/// The reverberation alone, dying away over `seconds`. Two values of `size` near 1 make a stereo pair.
Signal reverberation(const Signal& dry, double seconds, double size = 1);

/// The RMS level of each fifth of a second, without the deep bass that the ear and a phone's speaker hardly notice.
std::vector<double> loudnessOverTime(Signal signal);

/// Ducks all channels smoothly around any peak that would clip after encoding.
void limit(std::span<Signal> channels);

}  // namespace assets::sound
