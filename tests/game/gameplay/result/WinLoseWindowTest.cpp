/*
 * Opens the result window with made-up level reports and checks what a player sees, hears and can
 * press. The fixture sets the progress to level 5 of chapter 1, builds a window from a report,
 * shows it and lets the game run for a given time. The tests then look nodes up by name and read
 * their text, picture or animation, or collect the effects played. The fixture is also the
 * window's delegate and notes each request in a list, so the buttons can be checked without a
 * level behind them.
 */
#include "gameplay/result/WinLoseWindowLayer.h"

#include "core/Text.h"
#include "playtest/SceneSearch.h"
#include "render/FrameCache.h"
#include "shell/LocalizedString.h"
#include "skeleton/Skeleton.h"
#include "support/GameTest.h"

namespace {

using playtest::findNode;

/// The result window of a regular level, played to its end.
class ResultWindow : public GameTest, private WinLoseWindowDelegate {
protected:
    ResultWindow() {
        loadResources();
        progress().currentPlayingChapterNumber = 1;
        progress().currentPlayingLevelNumber = 5;
        progress().applyLevelProgress(1, 5, 0, 0);
    }

    // Has to return void, because ASSERT_TRUE leaves it with a plain return; that ends this method
    // but not the test that called it. The default 4 seconds let the stars land and the numbers
    // count up. A test that watches the animation passes 0 and steps the time itself.
    void open(bool won, bool condition, bool bonus, int score = 0, float seconds = 4) {
        LevelReport report;
        report.scoresInGameWorld = score;
        report.mainConditionCompleted = won;
        report.additionalCondition = eAdditionalConditionTypes::MiserPowerful;
        report.additionalConditionPassed = condition;
        report.bonuses = eAdditionalBonuses::BonusBoxes;
        report.bonusesReceived = bonus;
        WinLoseWindowLayer* window = WinLoseWindowLayer::createFromCCBWithLevelReport(report, &kStandardReward);
        ASSERT_TRUE(window);
        window->setDelegate(this);
        window->setBackKeyEnabled(true);  // as the window on top
        show(window);
        game.wait(seconds);
    }

    /// The picture on the top-most star of that name.
    static std::string pictureOn(const std::string& star) {
        // The picture is the star node's first child. A missing star and a star without children
        // both give "none".
        const engine::Node* node = findNode(star);
        if (!node || node->getChildren().empty()) return "none";
        const auto* picture = dynamic_cast<const engine::Sprite*>(node->getChildren().front().get());
        // A picture is recognised by comparing its frame's address with the cached frame of each
        // name. A picture that is none of the six gives "another".
        for (const char* name : {"star_ruller_yes.png", "star_ruller_no.png", "star_superbomb_yes.png",
                                 "star_superbomb_no.png", "star_bonus_yes.png", "star_bonus_no.png"})
            if (picture && picture->getFrame() == engine::frameCache::get(name)) return name;
        return "another";
    }
    // Gives "hidden" both for a node that isn't found and for one that isn't a label.
    static std::string textOf(const char* member) {
        const auto* label = dynamic_cast<const engine::Label*>(findNode(member));
        return label ? label->getString() : "hidden";
    }

    /// The effects played since the last call, by file name.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is kept.
        for (const std::string& path : game.effectsPlayed()) names.push_back(path.substr(path.rfind('/') + 1));
        // Without this, the next call would return the same effects again.
        game.forgetSounds();
        return names;
    }

    // Filled by the delegate methods below, in the order of the presses.
    std::vector<std::string> asked;

private:
    void restartFromWinLose() override { asked.emplace_back("restart"); }
    void backToMapFromWinLose() override { asked.emplace_back("map"); }
    void shopFromWinLose() override { asked.emplace_back("shop"); }
};

TEST_F(ResultWindow, EarnedStarsFillFromTheLeftWithTheGoalsTheyStandFor) {
    struct Case {
        bool won, condition, bonus;
        const char* stars[3];
    };
    // The pictures are listed from left to right. In the third case the bomb goal is missed, so
    // the bonus star moves up to the second place and the grey bomb star goes last. A lost level
    // shows three grey stars even though both other goals were met.
    const Case cases[] = {
        {true, true, true, {"star_ruller_yes.png", "star_superbomb_yes.png", "star_bonus_yes.png"}},
        {true, true, false, {"star_ruller_yes.png", "star_superbomb_yes.png", "star_bonus_no.png"}},
        {true, false, true, {"star_ruller_yes.png", "star_bonus_yes.png", "star_superbomb_no.png"}},
        {true, false, false, {"star_ruller_yes.png", "star_superbomb_no.png", "star_bonus_no.png"}},
        {false, true, true, {"star_ruller_no.png", "star_superbomb_no.png", "star_bonus_no.png"}},
    };
    for (const Case& c : cases) {
        open(c.won, c.condition, c.bonus);
        // The three flags as digits, such as "101", to tell the cases apart in a failure message.
        const std::string which = engine::format("%d%d%d", c.won, c.condition, c.bonus);
        for (int star = 1; star <= 3; ++star) {
            // The first star needs the win alone, the second one more goal of either kind, the
            // third both. With a win and just the bonus, stars 1 and 2 are earned and star 3 is
            // not.
            const bool earned = c.won && (star == 1 || (star == 2 && (c.condition || c.bonus)) ||
                                          (star == 3 && c.condition && c.bonus));
            const std::string name = engine::format(earned ? "star%dSprite" : "star%dSpriteFalse", star);
            EXPECT_EQ(pictureOn(name), c.stars[star - 1]) << which << " star " << star;
            // The coloured star must be absent, not merely covered by the grey one.
            if (!earned) {
                EXPECT_FALSE(findNode(engine::format("star%dSprite", star))) << which << " star " << star;
            }
        }
    }
}

TEST_F(ResultWindow, ShowsWhatEachStarPaidAndAGreyDiamondForAMissedOne) {
    open(true, false, false);
    EXPECT_EQ(textOf("rewardValue1"), "3");
    EXPECT_TRUE(findNode("diamonds1Active"));
    // The first entry names std::pair so that the type of the list can be deduced; the second
    // follows it.
    for (const auto& [value, passive] :
         {std::pair{"rewardValue2", "diamonds2Passive"}, {"rewardValue3", "diamonds3Passive"}}) {
        EXPECT_EQ(textOf(value), "hidden") << value;
        EXPECT_TRUE(findNode(passive)) << passive;
    }
    EXPECT_EQ(player().getDiamonds(), 3);

    // A second win on the same progress. Star 1 was paid for by the first window, so a score
    // picture takes the place of its diamond, and the two new stars pay 5 and 7: 3 + 5 + 7 = 15
    // diamonds in all.
    open(true, true, true);
    EXPECT_TRUE(findNode("scores1Sprite"));
    EXPECT_FALSE(findNode("diamonds1Active"));
    EXPECT_EQ(textOf("rewardValue2"), "5");
    EXPECT_EQ(textOf("rewardValue3"), "7");
    EXPECT_FALSE(findNode("diamonds2Passive"));
    EXPECT_TRUE(findNode("diamonds3Active"));
    EXPECT_EQ(player().getDiamonds(), 15);
}

TEST_F(ResultWindow, TheRewardsCountUpFrameByFrameAndStopOnTheirTarget) {
    struct Case {
        int score;
        std::vector<std::string> firstShown;  // after the 0
        // For 1235 the step is 1235 / 20 = 61, rounded down. Twenty steps reach 1220 and a last,
        // shorter one reaches 1235, which with the 0 makes 22 values. For 7 the step would be 0
        // and is raised to 1, which gives 0 to 7, or 8 values.
        std::size_t values;                   // the 0 and the total too
        const char* lastButOne;
    };
    // In steps of a twentieth, at least 1, and never past the total.
    const Case cases[] = {
        {1000, {"50", "100"}, 21, "950"},
        {1235, {"61", "122"}, 22, "1220"},
        {7, {"1", "2"}, 8, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // No time passes inside open(), so the counting can be watched from its start.
        open(true, false, false, c.score, 0);
        std::vector<std::string> diamonds{textOf("rewardValue1")}, score{textOf("rewardScoresValue")};
        // A text is stored when it differs from the last one stored. Frames without a change add
        // nothing, and a step that was left out would show as a missing value.
        for (int frame = 0; frame < 240; ++frame) {
            game.stepFrames(1);
            if (textOf("rewardValue1") != diamonds.back()) diamonds.push_back(textOf("rewardValue1"));
            if (textOf("rewardScoresValue") != score.back()) score.push_back(textOf("rewardScoresValue"));
        }
        // The label may or may not show a 0 before it starts to count, so a leading 0 is dropped.
        if (diamonds.front() == "0") diamonds.erase(diamonds.begin());
        // True for the first case alone, because c is a reference into the array. The later wins
        // bring no new star, so their diamonds aren't compared.
        if (&c == cases) {
            EXPECT_THAT(diamonds, testing::ElementsAre("1", "2", "3")) << "only the first win pays";
        }
        // Must stop the test on a mismatch, as the lines below index into the list and need at
        // least three values.
        ASSERT_EQ(score.size(), c.values);
        EXPECT_EQ(score.front(), "0");
        // The round brackets matter: they build a vector from the range, where braces would build
        // a vector of two iterators.
        EXPECT_EQ(std::vector(score.begin() + 1, score.begin() + 3), c.firstShown);
        EXPECT_EQ(score[score.size() - 2], c.lastButOne);
        EXPECT_EQ(score.back(), std::to_string(c.score));
    }
}

TEST_F(ResultWindow, PlaysTheWinOrLoseTuneAndANoteForEachStarAsItLands) {
    struct Case {
        bool won, condition, bonus;
        std::vector<std::string> effects;
    };
    // The notes follow the number of stars and not the goals: a win with just the bonus plays the
    // notes 1 and 2.
    const Case cases[] = {
        {true, true, true, {"interface_win_window.mp3", "win_star1.mp3", "win_star2.mp3", "win_star3.mp3"}},
        {true, false, true, {"interface_win_window.mp3", "win_star1.mp3", "win_star2.mp3"}},
        {true, false, false, {"interface_win_window.mp3", "win_star1.mp3"}},
        {false, true, true, {"interface_lose_window.mp3"}},
    };
    for (const Case& c : cases) {
        // Throws away what the previous window played, so that the case starts with an empty list.
        effects();
        open(c.won, c.condition, c.bonus, 0, 0);
        game.wait(0.1f);
        EXPECT_EQ(effects(), std::vector<std::string>{c.effects.front()}) << "before the first star lands";
        game.wait(4);
        // The call above has emptied the list, so the notes alone are left here. For a loss
        // nothing may follow the tune.
        EXPECT_EQ(effects(), std::vector(c.effects.begin() + 1, c.effects.end())) << c.won << c.condition << c.bonus;
    }
}

TEST_F(ResultWindow, ItsTitleAndCaptionsSayHowTheLevelEnded) {
    open(true, true, false, 500);
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("WIN_LOSE_SUCCESS_WINDOW_TITLE"));
    EXPECT_EQ(textOf("rewardScoresLabel"), LocalizedString("WIN_LOSE_WINDOW_SCORES_TEXT"));
    EXPECT_EQ(textOf("rewardScoresValue"), "500");

    open(false, false, false);
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("WIN_LOSE_FAILURE_WINDOW_TITLE"));
    EXPECT_EQ(textOf("rewardScoresLabel"), "hidden") << "no score to show";
    // The title of the offer is fixed, but which lot is offered isn't, so the text below it may be
    // any one of the nine names.
    EXPECT_EQ(textOf("promotionNode#3"), LocalizedString("IN_APP_BUY_TITLE"));
    std::vector<std::string> offers;
    for (const char* key : {"SHIELD_WITH_EARTHQUAKE", "SHIELD_WITH_SUPERBOMB", "SHIELD_WITH_BOMBUPGRADE",
                            "EARTHQUAKE_WITH_SUPERBOMB", "EARTHQUAKE_WITH_BOMBUPRAGE", "SUPERBOMB_WITH_BOMBUPGRADE",
                            "TNT_PACKAGE", "TNT_MINI_PACKAGE", "TNT_MINI_PACKAGE_DISCOUNT"})
        offers.push_back(LocalizedString(engine::format("BONUSE_LOT_%s", key)));
    EXPECT_THAT(textOf("promotionNode#2"), testing::AnyOfArray(offers));
}

TEST_F(ResultWindow, TwoFiguresActOutTheEndingEachOnItsOwnSideThenIdle) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        open(won, true, true, 0, 0);
        // Taken right after opening, before the figures have acted, and kept for the wait below.
        // Finding exactly two in the second round also shows that those of the first window are no
        // longer visible.
        const std::vector<engine::Skeleton*> figures = playtest::findAllVisible<engine::Skeleton>();
        std::vector<std::string> places;
        // A figure is told by the node that holds it, for example "winLeftNode".
        for (const engine::Skeleton* figure : figures) places.push_back(figure->getParent()->getName());
        const std::string ending = won ? "win" : "lose";
        EXPECT_THAT(places, testing::UnorderedElementsAre(ending + "LeftNode", ending + "RightNode"));
        EXPECT_TRUE(game.waitUntil(
            [&] {
                return std::ranges::all_of(figures, [](auto* figure) { return figure->getAnimationName() == "idle"; });
            },
            15))
            << "a figure stands still once it has acted";
    }
}

TEST_F(ResultWindow, ItsButtonsLeadOnButTheBackKeyDoesNothing) {
    // open() has enabled the back key on the window, so the press does reach it and still must not
    // close it or ask for anything.
    open(false, false, false);
    game.pressBack();
    EXPECT_TRUE(playtest::findVisible<WinLoseWindowLayer>());
    EXPECT_FALSE(findNode("back")) << "a regular level goes back through next";
    // The three buttons are pressed in one window, which stays open because the delegate only
    // takes notes. "next" arrives as a request for the map.
    for (const char* button : {"shop", "restart", "next"}) game.tap(button);
    EXPECT_THAT(asked, testing::ElementsAre("shop", "restart", "map"));

    asked.clear();
    // A tutorial key together with level -1 stands for a lesson. Its window has no shop button,
    // and a back button leads to the map request.
    progress().currentPlayingTutorialKey = eTutorialsKeys::PowerfulBomb;
    progress().currentPlayingLevelNumber = -1;
    open(false, false, false);
    EXPECT_FALSE(findNode("shop"));
    game.tap("back");
    EXPECT_THAT(asked, testing::ElementsAre("map"));
}

}  // namespace
