#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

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
