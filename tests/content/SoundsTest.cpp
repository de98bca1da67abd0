#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <regex>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr size_t kSecond = 2 * kRate;  // in interleaved stereo samples
constexpr double kFullScale = 32768;

const std::filesystem::path kSounds = std::filesystem::path(TUMBLESTACK_ASSETS_DIR) / "sounds";

struct Tune {
    const char* file;
    double seconds;  // bars × beats × 60 ÷ tempo
};

constexpr Tune kTunes[] = {
    {"menu_music.mp3", 32 * 4 * 60.0 / 136},
    {"gameplay/back_music/backmusic_usa.mp3", 48 * 4 * 60.0 / 168},
    {"gameplay/back_music/backmusic_great_britain.mp3", 48 * 3 * 60.0 / 162},
    {"gameplay/back_music/backmusic_china.mp3", 32 * 4 * 60.0 / 104},
    {"gameplay/back_music/backmusic_arabic.mp3", 32 * 4 * 60.0 / 116},
};

using Names = std::vector<std::string>;

/// Every way of joining one choice from each list.
Names joined(const std::vector<Names>& lists) {
    Names names{""};
    for (const Names& choices : lists) {
        Names longer;
        for (const std::string& name : names) {
            for (const std::string& choice : choices) longer.push_back(name + choice);
        }
        names = longer;
    }
    return names;
}

/// The effects that the game can ask for, without ".mp3".
Names effectNames() {
    const std::vector<std::vector<Names>> families = {
        {{"menu_start", "gameplay/beam_sound/beam_burning", "gameplay/explosion_sounds/super_bomb_explosion"}},
        {{"interface/"},
         {"button_click", "roulette_rotate", "roulette_win", "interface_win_window", "interface_lose_window",
          "interface_elixir_use", "win_star1", "win_star2", "win_star3"}},
        {{"interface/map_"},
         {"building_built", "building_profit_collect", "contract_change_status", "path_trace", "briton_appearance",
          "\u0441hinese_appearance", "arab_appearance"}},
        {{"gameplay/others/"},
         {"placing_of_bomb", "inventory_change_bomb", "beer_barrel_destroy", "bonus_box_hit", "Gameplay_character_move",
          "Gameplay_dottedLine_move"}},
        {{"gameplay/bonuses/bonuse_use_"}, {"earthquake", "bomb_uprgade"}},
        {{"gameplay/explosion_sounds/bomb_"},
         {"default", "powerfull", "vacuum", "fire", "shrapnel", "freeze", "laser", "barrel"},
         {"_explosion"}},
        {{"gameplay/beam_sound/beam_"},
         {"wood", "stone", "glass", "metal", "ice"},
         {"_hit_", "_destruction_"},
         {"1", "2", "3"}},
        {{"gameplay/human_sounds/Gameplay_"},
         {"reporter_", "human_usa_", "human_britain_", "human_china_", "human_arabic_"},
         {"cry", "strike", "fear", "die"}},
        {{"gameplay/human_sounds/Gameplay_reporter_shield"}},
    };
    Names names;
    for (const auto& family : families) std::ranges::copy(joined(family), std::back_inserter(names));
    return names;
}

double peak(std::span<const Sint16> samples) {
    int highest = 0;
    for (int sample : samples) highest = std::max(highest, std::abs(sample));
    return highest / kFullScale;
}

double decibels(std::span<const Sint16> samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return 20 * std::log10(std::sqrt(energy / samples.size()) / kFullScale);
}

/// The sharpest corner in either channel: a click is a corner much sharper than the music's own.
int sharpestCorner(std::span<const Sint16> samples) {
    int sharpest = 0;
    for (size_t i = 4; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
    }
    return sharpest;
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// A two-pole filter.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void run(std::vector<double>& signal) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : signal) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = y;
        }
    }
};

/// The power of each frame as the ear weighs it, summed over both channels: the curve of the broadcasters' loudness
/// meters, which counts the highs 4 dB more and the deep bass hardly at all.
std::vector<double> weightedPower(std::span<const Sint16> samples) {
    const double shelfW = 2 * std::numbers::pi * 1681.974 / kRate, cutW = 2 * std::numbers::pi * 38.135 / kRate;
    // k is the square root of the shelf's gain of 4 dB.
    const double k = fromDecibels(2), root = std::sqrt(k), c = std::cos(shelfW), alpha = std::sin(shelfW) / 1.4144;
    const double shelf0 = (k + 1) - (k - 1) * c + 2 * root * alpha;
    const Biquad shelf{k * ((k + 1) + (k - 1) * c + 2 * root * alpha) / shelf0,
                       -2 * k * ((k - 1) + (k + 1) * c) / shelf0,
                       k * ((k + 1) + (k - 1) * c - 2 * root * alpha) / shelf0, 2 * ((k - 1) - (k + 1) * c) / shelf0,
                       ((k + 1) - (k - 1) * c - 2 * root * alpha) / shelf0};
    const double cutC = std::cos(cutW), cutAlpha = std::sin(cutW) / 1.0007, cut0 = 1 + cutAlpha;
    const Biquad cut{(1 + cutC) / 2 / cut0, -(1 + cutC) / cut0, (1 + cutC) / 2 / cut0, -2 * cutC / cut0,
                     (1 - cutAlpha) / cut0};

    std::vector<double> power(samples.size() / 2);
    for (size_t channel = 0; channel < 2; ++channel) {
        std::vector<double> signal;
        for (size_t i = channel; i < samples.size(); i += 2) signal.push_back(samples[i] / kFullScale);
        shelf.run(signal);
        cut.run(signal);
        for (size_t i = 0; i < power.size(); ++i) power[i] += signal[i] * signal[i];
    }
    return power;
}

double toDecibels(double power) {
    return 10 * std::log10(power);
}

/// The loudness of the loudest fifth of a second, which is how loud a short effect seems.
double loudestMoment(std::span<const Sint16> samples) {
    const std::vector<double> power = weightedPower(samples);
    const size_t window = kRate / 5;
    double loudest = 0;
    for (size_t start = 0; start == 0 || start + window <= power.size(); start += window / 4) {
        double sum = 0;
        for (size_t i = start; i < std::min(start + window, power.size()); ++i) sum += power[i];
        loudest = std::max(loudest, sum / window);
    }
    return toDecibels(loudest);
}

double averageLoudness(std::span<const Sint16> samples) {
    const std::vector<double> power = weightedPower(samples);
    double sum = 0;
    for (double frame : power) sum += frame;
    return toDecibels(sum / power.size());
}

class SoundsTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override { Mix_CloseAudio(); }

    /// Empty when the file does not decode.
    static std::vector<Sint16> decode(const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV((kSounds / file).c_str());
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<Sint16> samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(SoundsTest, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    for (const std::string& name : effectNames()) {
        SCOPED_TRACE(name);
        const std::vector<Sint16> samples = decode(name + ".mp3");
        ASSERT_GT(samples.size(), kSecond / 20) << Mix_GetError();
        EXPECT_GT(peak(samples), 0.1);
        EXPECT_LT(peak(samples), 0.98);
        EXPECT_LT(peak(std::span(samples).first(8)), 0.02);
        EXPECT_LT(peak(std::span(samples).last(8)), 0.005);
    }
}

TEST_F(SoundsTest, TheWheelTicksForAsLongAsItTurns) {
    EXPECT_NEAR(static_cast<double>(decode("interface/roulette_rotate.mp3").size()) / kSecond, 7, 0.15);
}

TEST_F(SoundsTest, TunesAreEvenAndLoopWithoutAGapOrAClick) {
    for (const Tune& tune : kTunes) {
        SCOPED_TRACE(tune.file);
        std::vector<Sint16> samples = decode(tune.file);
        // Any padding left by the codec would make the beat stumble.
        ASSERT_NEAR(samples.size(), tune.seconds * kSecond, 2);
        EXPECT_LT(peak(samples), 0.98);
        EXPECT_NEAR(decibels(samples), -29, 2);

        const size_t seam = samples.size() / 4 * 2;
        std::ranges::rotate(samples, samples.end() - seam);
        const auto part = [&](size_t start, size_t count) { return std::span(samples).subspan(start, count); };
        EXPECT_LT(sharpestCorner(part(seam - 8, 16)), sharpestCorner(part(seam - kSecond, kSecond - 8)));
        // The last bar rings on across the seam.
        EXPECT_GT(decibels(part(seam, 128)), decibels(part(seam - 128, 128)) - 10);
    }
}

/// Records what the mixer plays, as fast as it can, with SDL's driver that writes to a file.
class PlayedMusicTest : public SoundsTest {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override { std::filesystem::remove(recording_); }

    /// What the mixer sends out while it loops `file` as music, from its first sound on, `count` samples at least.
    /// The device writes silence until the music starts, as much as the machine's load allows, so that is cut off.
    std::vector<Sint16> playLooped(const std::string& file, size_t count) {
        // Reopening starts a new recording.
        Mix_CloseAudio();
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return {};
        Mix_Music* music = Mix_LoadMUS((kSounds / file).c_str());
        if (!music) return {};
        Mix_PlayMusic(music, -1);
        // Wait for `count` samples, then for as many more as the silence before the first sound took.
        std::vector<Sint16> played;
        size_t wanted = count;
        for (int round = 0; round < 3 && played.size() < count; ++round) {
            for (int waited = 0; waited < 60'000 && written() < wanted; waited += 5) SDL_Delay(5);
            const std::vector<Sint16> recording = recorded(wanted);
            played = fromFirstSound(recording);
            wanted = recording.size() - played.size() + count;
        }
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0);
        if (played.size() > count) played.resize(count);
        return played;
    }

    /// The samples from the stereo frame that holds the first one that isn't silent.
    static std::vector<Sint16> fromFirstSound(const std::vector<Sint16>& samples) {
        const auto first = std::ranges::find_if(samples, [](Sint16 sample) { return sample != 0; }) - samples.begin();
        return {samples.begin() + first / 2 * 2, samples.end()};
    }

private:
    /// In samples.
    size_t written() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(recording_, error);
        return error ? 0 : size / sizeof(Sint16);
    }

    /// The recording's first `count` samples, or fewer if it is shorter.
    std::vector<Sint16> recorded(size_t count) const {
        std::ifstream stream(recording_, std::ios::binary);
        std::vector<Sint16> samples(count);
        stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(count * sizeof(Sint16)));
        samples.resize(static_cast<size_t>(stream.gcount()) / sizeof(Sint16));
        return samples;
    }

    std::filesystem::path recording_ =
        std::filesystem::temp_directory_path() / ("played-music-" + std::to_string(getpid()) + ".raw");
};

TEST_F(PlayedMusicTest, TheMusicComesRoundWithoutAGap) {
    for (const Tune& tune : kTunes) {
        SCOPED_TRACE(tune.file);
        const std::vector<Sint16> once = fromFirstSound(decode(tune.file));
        ASSERT_FALSE(once.empty());
        const std::vector<Sint16> played = playLooped(tune.file, once.size() + kSecond);
        ASSERT_EQ(played.size(), once.size() + kSecond);
        // Where it comes round, the player hears the end and then the start again, sample for sample, with the
        // silence that the tune may open with.
        const std::vector<Sint16> whole = decode(tune.file);
        const size_t seam = once.size();
        const size_t tenth = kSecond / 10;
        EXPECT_TRUE(std::equal(played.begin() + seam - tenth, played.begin() + seam, whole.end() - tenth));
        EXPECT_TRUE(std::equal(played.begin() + seam, played.begin() + seam + tenth, whole.begin()));
    }
}

TEST_F(SoundsTest, EffectsOfAKindAreAlikeInLoudness) {
    struct Kind {
        const char* name;
        const char* pattern;  // matches the effects' names
    };
    constexpr Kind kKinds[] = {
        {"beams hit", "beam_sound/beam_.*_hit_"},
        {"beams break", "beam_sound/beam_.*_destruction_"},
        {"bombs", "explosion_sounds/bomb_"},  // the super bomb is meant to be louder
        {"people cry out", "human_sounds/.*_(cry|fear|die|shield)$"},
        {"people chant", "human_sounds/.*_strike$"},
    };
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::map<double, std::string> byLoudness;
        for (const std::string& name : effectNames()) {
            if (std::regex_search(name, std::regex(kind.pattern)))
                byLoudness[loudestMoment(decode(name + ".mp3"))] = name;
        }
        ASSERT_GE(byLoudness.size(), 5U);
        EXPECT_LT(byLoudness.rbegin()->first - byLoudness.begin()->first, 4)
            << byLoudness.begin()->second << " against " << byLoudness.rbegin()->second;
    }
}

TEST_F(SoundsTest, TheMusicPlaysUnderEveryEffect) {
    double loudestTune = -100;
    for (const Tune& tune : kTunes) loudestTune = std::max(loudestTune, averageLoudness(decode(tune.file)));
    for (const std::string& name : effectNames()) {
        SCOPED_TRACE(name);
        EXPECT_GT(loudestMoment(decode(name + ".mp3")), loudestTune + 5);
    }
}

}  // namespace
