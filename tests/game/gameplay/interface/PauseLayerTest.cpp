/*
 * Plays the real game up to a running level, opens the pause window by its button and checks the
 * sound switch and the ways out. Controls are tapped and found by node name, the game's state is
 * read through playtest, and the volumes come straight from SDL_mixer.
 */
#include <SDL_mixer.h>

#include "playtest/GameState.h"
#include "shell/LocalizedString.h"
#include "shell/SoundManager.h"
#include "support/GameTest.h"
#include "ui/Label.h"

namespace {

using playtest::findNode;

class PauseWindow : public GameTest {
protected:
    void SetUp() override {
        game.launch();
        game.startLevel(1, 5);
        game.wait(6);
    }

    // The buttons are named after what they do, so soundOff is the one on view while the sound is
    // on.
    static bool soundShowsOn() { return findNode("soundOff") && !findNode("soundOn"); }
    static bool soundShowsOff() { return findNode("soundOn") && !findNode("soundOff"); }
};

TEST_F(PauseWindow, OpeningItLeavesTheSoundAsTheHostSetItAndOnlyItsSwitchesChangeIt) {
    SoundManager::sharedManger()->turnBackgroundMusic(false);  // as the host does when it silences only the music
    game.tap("pauseButton");
    ASSERT_EQ(playtest::stateValue("level.paused"), "true");
    EXPECT_EQ(dynamic_cast<engine::Label*>(findNode("pauseLabel"))->getString(), LocalizedString("PAUSE_LAYER_TITLE"));
    EXPECT_TRUE(soundShowsOn());
    // A volume of -1 asks without setting. The music is silent but the switch shows on, since it
    // follows the player's setting and not the volume.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);

    game.tap("soundOff");
    EXPECT_TRUE(soundShowsOff());
    EXPECT_FALSE(player().getSoundEnabled());
    // No volume is below 0 or above the maximum, so a sum of 0 proves both silent, and twice the
    // maximum below proves both full.
    EXPECT_EQ(Mix_VolumeMusic(-1) + Mix_Volume(-1, -1), 0);

    game.tap("soundOn");
    EXPECT_TRUE(soundShowsOn());
    EXPECT_TRUE(player().getSoundEnabled());
    // Switching on brings the music back as well, although the host had silenced it before the
    // window opened.
    EXPECT_EQ(Mix_VolumeMusic(-1) + Mix_Volume(-1, -1), 2 * MIX_MAX_VOLUME);
}

TEST_F(PauseWindow, ShowsTheSwitchOfASilencedPlayer) {
    player().setSoundEnabled(false);
    game.tap("pauseButton");
    EXPECT_TRUE(soundShowsOff());
    game.tap("play");
    EXPECT_EQ(playtest::stateValue("level.paused"), "false");
    EXPECT_FALSE(findNode("soundOn"));
}

TEST_F(PauseWindow, TheBackKeyAsksBeforeLeavingAndNoComesBackToAWorkingWindow) {
    game.tap("pauseButton");
    // Back opens the question and back again answers no. The second round proves that the pause
    // window still reacts after the first return.
    for (int round = 0; round < 2; ++round) {
        game.pressBack();
        game.wait(0.5f);
        ASSERT_EQ(playtest::stateValue("window"), "QuitWindowLayer") << round;
        game.pressBack();
        game.wait(0.5f);
        ASSERT_EQ(playtest::stateValue("window"), "none") << round;
        EXPECT_EQ(playtest::stateValue("scene"), "level");
    }
    // The same question, now reached and dismissed by buttons.
    game.tap("back");
    game.wait(0.5f);
    game.tap("closeWindow");
    game.wait(0.5f);
    game.tap("play");
    EXPECT_EQ(playtest::stateValue("level.paused"), "false");
}

}  // namespace
