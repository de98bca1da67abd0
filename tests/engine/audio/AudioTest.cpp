#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "audio/Audio.h"
#include "core/Text.h"
#include "render/TextureCache.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace std::string_literals;

/// Sixteen seconds of 8-bit silence at 8 kHz, which the mixer converts to its own format.
const std::string kLongWav = "RIFF\x24\0\2\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\2\0"s +
                             std::string(0x20000, '\x80');

class AudioTest : public EngineTest {
protected:
    AudioTest() { assets.write("long.wav", kLongWav); }
};

TEST_F(AudioTest, ANewEffectTakesTheOldestOnesPlaceWhenAllChannelsAreBusy) {
    const audio::EffectId oldest = audio::playEffect("long.wav");
    const int channels = Mix_AllocateChannels(-1);
    audio::EffectId newest = 0;
    for (int i = 0; i < channels; ++i) newest = audio::playEffect("long.wav");
    audio::stopEffect(oldest);
    EXPECT_EQ(Mix_Playing(-1), channels);
    audio::stopEffect(newest);
    EXPECT_EQ(Mix_Playing(-1), channels - 1);
}

TEST_F(AudioTest, KeepsVolumesSetBeforeTheDeviceOpensAndPauses) {
    audio::setMusicVolume(0);
    audio::setEffectsVolume(0);
    audio::playMusic("long.wav");
    audio::playEffect("long.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1) + Mix_Volume(0, -1), 0);
    audio::pauseAll();
    EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(0));
    audio::resumeAll();
    EXPECT_FALSE(Mix_PausedMusic() || Mix_Paused(0));
}

/// What a player hears, as SDL's driver that writes the mixed sound to a file records it at the pace of a real device.
class HeardTest : public AudioTest {
protected:
    static constexpr int kRate = 44100;

    HeardTest() {
        assets.write("tune.wav", steady(1000, kRate / 100, 2));  // far shorter than any stretch below
        assets.write("low.wav", steady(2000, 20 * kRate, 1));
        assets.write("high.wav", steady(4000, 20 * kRate, 1));
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    }

    /// A level held for `frames`, in 16-bit samples at the mixer's rate.
    static std::string steady(Sint16 level, int frames, int channels) {
        const auto number = [](std::uint32_t value, int bytes) {
            std::string text;
            for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i & 0xFF);
            return text;
        };
        const int frameBytes = 2 * channels;
        const std::uint32_t size = frames * frameBytes;
        std::string wav = "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                          number(channels, 2) + number(kRate, 4) + number(kRate * frameBytes, 4) +
                          number(frameBytes, 2) + number(16, 2) + "data" + number(size, 4);
        for (int sample = 0; sample < frames * channels; ++sample) wav += number(static_cast<Uint16>(level), 2);
        return wav;
    }

    /// Does it, then waits for a tenth of a second of what the device mixed after it.
    void hear(const std::function<void()>& action) {
        action();
        const std::size_t wanted = recorded().size() + kRate / 10 * 2;
        const Uint64 deadline = SDL_GetTicks64() + 20'000;
        while (!deaf_ && recorded().size() < wanted) {
            deaf_ = SDL_GetTicks64() > deadline;
            SDL_Delay(2);
        }
        ASSERT_FALSE(deaf_) << "nothing is being recorded";
    }

    /// The levels heard on the left, one for each stretch in which the sound holds still; the right must match.
    std::vector<int> stretches() const {
        const std::vector<Sint16> samples = recorded();
        std::vector<int> levels;
        for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
            EXPECT_EQ(samples[frame], samples[frame + 1]);
            if (levels.empty() || std::abs(levels.back() - samples[frame]) > kLeeway) levels.push_back(samples[frame]);
        }
        return levels;
    }

    /// Conversion to the mixer's format may round a level by a step or two.
    static constexpr int kLeeway = 8;

private:
    std::vector<Sint16> recorded() const {
        std::ifstream stream(recording_, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        std::vector<Sint16> samples(bytes.size() / sizeof(Sint16));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sint16));
        return samples;
    }

    std::string recording_ = data.path() + "heard.raw";
    bool deaf_ = false;
};

TEST_F(HeardTest, TheTuneGoesOnPastItsEndUnderTheEffectsAndEachSwitchAndStopIsHeard) {
    hear([] { audio::preloadEffect("low.wav"); });
    hear([] { audio::playMusic("tune.wav"); });
    hear([] { audio::playEffect("low.wav"); });
    const audio::EffectId high = audio::playEffect("high.wav");
    hear([] {});
    hear([] { audio::setEffectsVolume(0); });
    hear([] { audio::setMusicVolume(0); });
    hear([] { audio::setEffectsVolume(1); });
    hear([] { audio::setMusicVolume(1); });
    hear([] { audio::pauseAll(); });
    hear([] { audio::resumeAll(); });
    hear([&] { audio::stopEffect(high); });
    hear([] { audio::stopMusic(); });
    hear([] { audio::playMusic("tune.wav"); });

    const std::vector<int> heard = stretches();
    const std::vector<int> wanted = {0, 1000, 3000, 7000, 1000, 0, 6000, 7000, 0, 7000, 3000, 2000, 3000};
    ASSERT_EQ(heard.size(), wanted.size()) << testing::PrintToString(heard);
    for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_NEAR(heard[i], wanted[i], kLeeway) << "stretch " << i;
}

TEST_F(AudioTest, ABadEffectIsReportedOnce) {
    assets.write("bad.mp3", "not a sound at all");
    for (const char* file : {"bad.mp3", "bad.mp3", "none.mp3"}) EXPECT_EQ(audio::playEffect(file), audio::kNoEffect);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("bad.mp3"), HasSubstr("none.mp3")));
}

TEST_F(AudioTest, TellsItsListenerOfWhatStartsAndNotOfWhatCannot) {
    std::vector<std::pair<std::string, bool>> heard;
    audio::setPlayListener([&](std::string_view file, bool music) { heard.emplace_back(file, music); });
    assets.write("bad.mp3", "not a sound at all");
    audio::playMusic("long.wav");
    audio::playEffect("long.wav");
    audio::playEffect("bad.mp3");
    audio::playMusic("none.mp3");
    audio::setPlayListener({});
    audio::playEffect("long.wav");
    EXPECT_THAT(heard, ElementsAre(Pair("long.wav", true), Pair("long.wav", false)));
    log.errors.clear();
}

TEST_F(AudioTest, DoesNothingWithoutADevice) {
    SDL_setenv("SDL_AUDIODRIVER", "absent", 1);
    audio::playMusic("long.wav");
    EXPECT_EQ(audio::playEffect("long.wav"), audio::kNoEffect);
    audio::pauseAll();
    EXPECT_THAT(log.errors, IsEmpty());
}

// SDL sets itself up once a process, on first use, so each try is a process of its own that decodes pictures on other
// threads while it opens the sound and converts its first effect.
TEST(AudioBesidePicturesTest, EffectsConvertWhilePicturesDecodeOnOtherThreads) {
    constexpr int kTries = 150;
    constexpr int kPictures = 4;
    // Eight by eight pixels of one blue.
    const std::string png =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0\xc4\x0f\xbe\x8b\0\0\0\x12IDAT\x78\xda\x63"
        "\x50\x68\xf8\xff\x1f\x1f\x66\x18\x19\x0a\0\0\x92\xa7\x81\x3b\x08\x8a\x27\0\0\0\0IEND\xae\x42\x60\x82"s;
    const playtest::TemporaryFolder assets;
    assets.write("long.wav", kLongWav);
    for (int picture = 0; picture < kPictures; ++picture) assets.write(format("%d.png", picture), png);

    int failed = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const pid_t child = fork();
        if (child == 0) {
            host().assetsDirectory = assets.path();
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            for (int picture = 0; picture < kPictures; ++picture) textureCache::prefetch(format("%d.png", picture));
            _exit(audio::playEffect("long.wav") == audio::kNoEffect ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    EXPECT_EQ(failed, 0) << "of " << kTries;
}

}  // namespace
}  // namespace engine
