#include <SDL_mixer.h>

#include "audio/Audio.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace std::string_literals;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // Sixteen seconds of 8-bit silence at 8 kHz.
        assets.write("long.wav",
                     "RIFF\x24\0\2\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\2\0"s +
                         std::string(0x20000, '\x80'));
    }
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

}  // namespace
}  // namespace engine
