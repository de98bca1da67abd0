/*
 * Checks the reports the game sends out by reading them back from the log. Each test calls the
 * game's own functions and compares or counts the lines that follow, clearing the log where a line
 * must belong to a single call. Ads depend on the clock as well, and both ads and rating prompts
 * on the player's progress, which carries over from step to step within a test, so the order of
 * the steps matters.
 */
#include <functional>

#include "gameplay/result/LevelOutcome.h"
#include "platform/Host.h"
#include "shell/services/PromotionServicesBridge.h"
#include "shell/services/StatisticsManager.h"
#include "support/GameTest.h"

namespace {

using enum eBonusTypes;
using Stats = StatisticsManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the game tells the analytics, the ads and the activity, as they hear it.
using Reports = GameTest;

TEST_F(Reports, EveryAnalyticsEventGoesOutUnderItsNameWithItsParameters) {
    constexpr eBonusTypes kPack[] = {Shield, Earthquake};
    // Each entry pairs a call with the line it must log. Level numbers are padded to two digits
    // and star totals to three, as in 2_045 for locationStars(2, 45). Values outside an enum, such
    // as eFacebookReason{7}, get a fallback name.
    const std::pair<std::function<void()>, const char*> events[] = {
        {Stats::fortunePlay, "Fortune_Play"},
        {Stats::fortuneBuyClick, "Fortune_Buy_Click"},
        {Stats::fortuneBuySuccess, "Fortune_Buy_Success"},
        {Stats::energyInfinityClick, "Energy_Infinity_Click"},
        {Stats::energyInfinityBuy, "Energy_Infinity_Buy"},
        {Stats::buyTNTPackWithDiscount, "BuyItem_Discound_all_7"},
        {[&] { Stats::buyBonusesPack(kPack, 3); }, "BuyItem_Shields_Earthquake_3"},
        {[] { Stats::postPurchase("IN_APP_IM_RUBY_1_product", "shop"); },
         "Purchases ProductName=IN_APP_IM_RUBY_1_product"},
        {[] { Stats::buyTNTPackage(5, Stats::eBuyItemReason::LosePromotionLot); },
         "BuyItem_SuperSet_5 Reason=Lose_Promotion_Lot"},
        {[] { Stats::buyTNTPackage(2, Stats::eBuyItemReason::SuperSetWindow); },
         "BuyItem_SuperSet_2 Reason=Super_Set_Window"},
        {[] { Stats::buyTNTPackage(1, Stats::eBuyItemReason::InGame); }, "BuyItem_SuperSet_1"},
        {[] { Stats::buyBonus(SuperBomb, 5, Stats::eBuyItemReason::None); }, "BuyItem_Super_Bomb_5"},
        {[] { Stats::buyBonus(BombUpgrade, 2, Stats::eBuyItemReason::PremiumWindow); },
         "BuyItem_Bombs_Upgrade_2 Reason=Premium_Window"},
        {[] { Stats::buyBonus(Shield, 1, Stats::eBuyItemReason::LosePromotionLot); },
         "BuyItem_Shields_1 Reason=In_Game"},
        {[] { Stats::facebookLogin(Stats::eFacebookReason::LevelChange); }, "Facebook_Login Reason=Level_Change"},
        {[] { Stats::facebookClick(Stats::eFacebookReason::WinWindow); }, "Facebook_Click Reason=window_Win"},
        {[] { Stats::facebookClick(Stats::eFacebookReason::MainMenu); }, "Facebook_Click Reason=Main_Menu"},
        {[] { Stats::facebookClick(Stats::eFacebookReason{7}); }, "Facebook_Click Reason=NotReason"},
        {[] { Stats::bonuseUse(2, 7, Earthquake); }, "Bonuse_Use(chapter_2) Earthquake=07"},
        {[] { Stats::bonuseUse(0, 12, eBonusTypes{9}); }, "Bonuse_Use(chapter_0) BonusNotSpecified=12"},
        {[] { Stats::locationBuy(3); }, "Location_Buy Chapter=3"},
        {[] { Stats::locationClick(4); }, "Location_Click Chapter=4"},
        {[] { Stats::locationStars(2, 45); }, "Location_Stars Location_1D=2_045"},
        {[] { Stats::levelRestart(9, 1); }, "Level_Restart(chapter_1) Level=09"},
        {[] { Stats::levelEnd(7, 2, 3, true); }, "levelEnd(chapter_2) Result=WinUnique StarsUnique=07_3"},
        {[] { Stats::levelEnd(7, 2, 2, false); }, "levelEnd(chapter_2) Result=WinReplay StarsAll=07_2"},
        {[] { Stats::tutorialFinish(5); }, "Tutorial_Finish All=05 Unique=05"},
        {[] { Stats::tutorialStart_onlyFirstTime(4, 7); }, "Tutorial_Start Stars=04_007"},
        {[] { Stats::pushTheButton(Stats::ePushTheButtonReason::SoundOn); }, "PushTheButton Reason=SoundON"},
        {[] { Stats::pushTheButton(Stats::ePushTheButtonReason::SoundOff); }, "PushTheButton Reason=SoundOFF"},
        {[] { Stats::pushTheButton(Stats::ePushTheButtonReason::ExitGame); }, "PushTheButton Reason=ExitGame"},
        {[] { Stats::pushTheButton(Stats::ePushTheButtonReason::LeaderBoards); }, "PushTheButton Reason=LeaderBoards"},
        {[] { Stats::pushTheButton(Stats::ePushTheButtonReason{4}); }, "PushTheButton Reason=Reason not specified"},
    };
    for (const auto& [send, line] : events) {
        // ElementsAre allows no further line, so whatever earlier calls logged must go first.
        log.lines.clear();
        send();
        EXPECT_THAT(log.lines, ElementsAre(std::string("Analytics: ") + line));
    }
}

TEST_F(Reports, NoAdInTheFirstRunAndThenAtMostOneEveryTwoMinutes) {
    // The log is not cleared in this test, so this counts all the ads shown so far.
    const auto ads = [&] { return log.count("Ads: a full-screen ad for placement 1"); };
    for (int restart = 0; restart < 3; ++restart) PromotionServicesBridge::postShowingContent();
    EXPECT_EQ(ads(), 0);
    EXPECT_EQ(log.count("[PromotionServicesBridge] - do not show ad for first launch"), 3);

    progress().setIsFirstLaunch(false);
    // The calls come 0, 119, 120, 180, 239 and 240 seconds after the first launch is over. Ads
    // follow at 0, 120 and 240, which makes three; the calls refused during the first launch start
    // no waiting time.
    for (const int seconds : {0, 119, 1, 60, 59, 1}) {
        game.moveClock(seconds);
        PromotionServicesBridge::postShowingContent();
    }
    EXPECT_EQ(ads(), 3);

    // Without the service, the time moves on all the same.
    auto service = engine::host().plugins.extract("AdsMopub");
    game.moveClock(120);
    // With no service this call shows nothing, yet it restarts the two minutes. Otherwise the call
    // after the service is back would show a fourth ad, as 120 seconds have passed since the
    // third.
    PromotionServicesBridge::postShowingContent();
    engine::host().plugins.insert(std::move(service));
    PromotionServicesBridge::postShowingContent();
    EXPECT_EQ(ads(), 3);
}

TEST_F(Reports, TheRatingIsAskedOnTheFirstWinOfAChaptersLastLevelAndOfTheFirstChaptersTenth) {
    struct Case {
        int chapter;
        int level;
        bool win;
        bool asks;
    };
    // The rows build on each other: the lost try leaves level 10 of chapter 0 unwon, the next row
    // wins it for the first time and asks, and the third is a repeat and does not. Level 30 asks
    // in chapters 1 and 5 but not in chapter 0.
    constexpr Case cases[] = {
        {0, 10, false, false}, {0, 10, true, true}, {0, 10, true, false}, {0, 30, true, false},
        {1, 10, true, false},  {1, 30, true, true}, {5, 30, true, true},  {5, 29, true, false},
    };
    for (const auto& [chapter, level, win, asks] : cases) {
        // fixProgress() is given the reward data of the current level, so chapter and level have
        // to be set before that is fetched.
        progress().currentPlayingChapterNumber = chapter;
        progress().setCurrentPlayingLevelNumber(level);
        log.lines.clear();
        fixProgress({.mainConditionCompleted = win, .scoresInGameWorld = 100},
                    progress().getCurrentPlayingLevelRewardData());
        const long prompts =
            log.count("Activity: showRateAlert(Enjoying Tumblestack? Please rate it!, Later, Rate, Don't ask again, ");
        EXPECT_EQ(prompts, asks ? 1 : 0) << chapter << " " << level << " " << win;
    }
}

}  // namespace
