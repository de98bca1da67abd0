/*
 * Checks the sizes and scales derived from the screen, and those that a level changes. The first
 * test builds a profile for each screen size; the others use the shared one, whose current ratio
 * and world size feed the static scales and conversions.
 */
#include "support/GameTest.h"

namespace {

TEST(PlatformParams, FollowsTheScreen) {
    // The interface is the largest 3:2 area that fits: 1080 by 720 on a 1280 by 720 screen, but
    // 960 by 640 on 960 by 721, where the width decides. The platform scale is the height over 480
    // for android and over 960 for android-hd; the heights 720 and 721 fall on either side of that
    // change.
    const struct {
        engine::Size screen;
        const char* directory;
        engine::Size interface, window;
        float platformScale, border;
    } cases[] = {
        {{800, 480}, "android", {720, 480}, {720, 480}, 1, 0.9f},
        {{1280, 720}, "android", {1080, 720}, {1080, 720}, 1.5f, 1.35f},
        {{960, 721}, "android-hd", {960, 640}, {768, 512}, 721 / 960.0f, 1.351875f},
        {{1920, 1080}, "android-hd", {1620, 1080}, {1296, 864}, 1.125f, 2.025f},
        {{2560, 1600}, "android-hd", {2400, 1600}, {1536, 1024}, 1600 / 960.0f, 3},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.screen.height);
        const PlatformParams profile(expected.screen);
        EXPECT_STREQ(profile.getResourcesDirectory(), expected.directory);
        EXPECT_EQ(profile.getCurrentInterfaceActiveSize(), expected.interface);
        EXPECT_EQ(profile.getCurrentWindowActiveSize(), expected.window);
        EXPECT_FLOAT_EQ(profile.getPlatformScale(), expected.platformScale);
        EXPECT_FLOAT_EQ(profile.getBeamsBorderWidth(), expected.border);
    }
}

using DeviceProfile = GameTest;

TEST_F(DeviceProfile, ALevelsRatioScalesTheWorldButNotTheInterface) {
    PlatformParams::sharedInstance()->setPTM_current(36);
    PlatformParams::sharedInstance()->setGameWorldSize({2000, 720});

    EXPECT_FLOAT_EQ(PlatformParams::PHYSIC_SKINS_Scale(), 0.75f);
    EXPECT_FLOAT_EQ(PlatformParams::PARTICLES_SCALE(), 1.125f);
    EXPECT_FLOAT_EQ(PlatformParams::PLATFORM_Scale(), 1.5f);
    // Across, the origin lies in the middle of the world: 2000 / 2 - 2 * 36 = 928.
    EXPECT_EQ(PlatformParams::convertToScreen({-2, 3}), (engine::Vec2{928, 180}));
    EXPECT_LT((PlatformParams::convertToBox2D({928, 180}) - b2Vec2(-2, 3)).Length(), 1e-5);
}

TEST_F(DeviceProfile, PoppingPutsBackWhatWasPushedAndNothingBefore) {
    PlatformParams* profile = PlatformParams::sharedInstance();
    profile->setPTM_current(36);
    profile->setGameWorldSize({2000, 720});
    // Nothing has been pushed yet, so this pop has to leave both values alone.
    profile->popLevelDependentData();
    EXPECT_FLOAT_EQ(PlatformParams::PTM_Ratio_Current(), 36);
    EXPECT_EQ(profile->getGameWorldSize(), (engine::Size{2000, 720}));

    profile->pushLevelDependetData();
    profile->setPTM_current(50);
    profile->setGameWorldSize({3000, 720});
    profile->popLevelDependentData();
    EXPECT_FLOAT_EQ(PlatformParams::PTM_Ratio_Current(), 36);
    // The scale depends on the ratio and has to come back with it.
    EXPECT_FLOAT_EQ(PlatformParams::PHYSIC_SKINS_Scale(), 0.75f);
    EXPECT_EQ(profile->getGameWorldSize(), (engine::Size{2000, 720}));
}

}  // namespace
