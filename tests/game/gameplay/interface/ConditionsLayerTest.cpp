/*
 * Shows the star panel over a real LevelController and checks which picture each of its three
 * stars has, and which hint bubbles it opens. A test calls open(), changes the height, boxes or
 * people on the rules directly, and reads the result with stars(), which first lets the panel
 * poll. The fixture is the delegate of both the rules and the panel and records the stars reported
 * as pressed. Hints already marked as seen do not open by themselves, so most tests mark them
 * first to keep bubbles out of the way.
 */
#include "gameplay/interface/ConditionsLayer.h"
#include "gameplay/interface/HintLayer.h"
#include "playtest/SceneSearch.h"
#include "shell/LocalizedString.h"
#include "support/GameTest.h"
#include "ui/TtfLabel.h"

namespace {

using enum eAdditionalConditionTypes;

enum Shows { Failed, Achieved };

/// The star panel over rules that a test moves by hand, in a level where it may open a hint by itself.
class StarPanel : public GameTest, private LevelControllerDelegate, private ConditionsLayerDelegate {
protected:
    StarPanel() {
        loadResources();
        progress().currentPlayingChapterNumber = 1;
        progress().currentPlayingLevelNumber = 5;
    }

    // Can be called again within a test; rules and panel then point to the new pair. With
    // hintsSeen the hints of all three stars are marked, so no bubble opens unasked.
    void open(eAdditionalConditionTypes condition, bool hintsSeen = true) {
        if (hintsSeen)
            for (const eHints_types hint : {eHints_types::Ruler, eHints_types::Bonus, hintOf(condition)})
                player().setHintShowedFlag(hint);
        LevelParameters parameters;
        parameters.levelHeight = 2;
        parameters.additionalCondition = condition;
        parameters.bombs[eBombTypes::Default] = 3;
        // A miser condition needs its kind in stock, so MiserPowerful holds from the start and
        // until this bomb is used.
        parameters.bombs[eBombTypes::Powerful] = 1;
        // The cast has to happen here: the base is private, so code outside the class could not
        // convert the pointer.
        rules = engine::make<LevelController>(parameters, nullptr, static_cast<LevelControllerDelegate*>(this));
        // Above the target of 2, so the height star starts out failed.
        rules->setCurrentHeight(5);
        panel = ConditionsLayer::createFromCCB(rules);
        ASSERT_TRUE(panel);
        panel->setDelegate(this);
        show(panel);
    }

    /// After the next poll and its flip.
    std::array<Shows, 3> stars() {
        game.wait(1.3f);
        std::array<Shows, 3> shown{};
        for (int i = 0; i < 3; ++i) {
            engine::Node* achieved = starOf(i, true);
            // The two pictures of a star must exclude each other; both or neither visible means a
            // flip went wrong or has not ended.
            EXPECT_NE(achieved->isVisible(), starOf(i, false)->isVisible()) << "star " << i + 1;
            shown[i] = achieved->isVisible() ? Achieved : Failed;
        }
        return shown;
    }
    engine::Node* starOf(int index, bool achieved) const {
        return index == 0   ? panel->getFirstStar(achieved)
               : index == 1 ? panel->getSecondStar(achieved)
                            : panel->getThirdStar(achieved);
    }
    // Knows just the two conditions used with hintsSeen. Others would get the MiserPowerful hint,
    // so a test that uses them has to mark its hints itself.
    static eHints_types hintOf(eAdditionalConditionTypes condition) {
        return condition == HumanKill ? eHints_types::HumanKill : eHints_types::MiserPowerful;
    }

    LevelController* rules = nullptr;
    ConditionsLayer* panel = nullptr;
    std::vector<int> pressed;

private:
    void levelFinished(const LevelReport&) override {}
    void levelBombsCountChanged() override {}
    bool thereAreNoBeamsForBombsPlacing() override { return false; }
    int bombsPlacedOnBeamsCount() override { return 0; }
    void allowToFinishManualy() override {}
    void starPressed(int star) override { pressed.push_back(star); }
};

using testing::ElementsAre;

TEST_F(StarPanel, TheHeightStarFollowsTheBuildingDownAndBackUp) {
    open(MiserPowerful);
    // A box that still stands keeps the third star failed.
    rules->bonusBoxes.total = 1;
    EXPECT_THAT(stars(), ElementsAre(Failed, Failed, Failed));
    rules->setCurrentHeight(1.5f);
    EXPECT_EQ(stars()[0], Achieved);
    rules->setCurrentHeight(2.5f);
    EXPECT_EQ(stars()[0], Failed);
}

TEST_F(StarPanel, AStarThatKeepsItsPictureStandsStill) {
    open(MiserPowerful);
    rules->setCurrentHeight(1);
    EXPECT_EQ(stars()[0], Achieved);
    // Lets the flip to the new picture settle before its scale is taken as the reference.
    game.wait(1);
    engine::Node* star = starOf(0, true);
    const float scale = star->getScale();
    // Two seconds of frames span at least one further poll, which must not animate an unchanged
    // star.
    for (int frame = 0; frame < 120; ++frame) {
        game.stepFrames(1);
        ASSERT_EQ(star->getScale(), scale) << "frame " << frame;
    }
}

TEST_F(StarPanel, KillingEveryoneShowsAtOnceButAMissedHeightFailsItAtTheEnd) {
    open(HumanKill);
    rules->bonusBoxes.total = 1;
    // Two people, one of them dead.
    rules->people = {2, 1};
    EXPECT_EQ(stars()[1], Failed);
    rules->people.destroyed = 2;
    EXPECT_EQ(stars()[1], Achieved);
    // The height is still 5 against a target of 2. Once the level is over, a missed height takes
    // the second star away although everybody is dead.
    rules->setLevelFinishedFlag(true);
    EXPECT_EQ(stars()[1], Failed);
}

TEST_F(StarPanel, AnyOtherConditionWaitsForTheEnd) {
    for (const bool reached : {true, false}) {
        open(MiserPowerful);
        rules->bonusBoxes.total = 1;
        // With the target at 2, a height of 1 wins and 5 loses. The condition itself holds both
        // times, so only the height decides.
        rules->setCurrentHeight(reached ? 1 : 5);
        EXPECT_EQ(stars()[1], Failed) << "kept so far, but the level goes on";
        rules->setLevelFinishedFlag(true);
        EXPECT_EQ(stars()[1], reached ? Achieved : Failed) << reached;
    }
}

TEST_F(StarPanel, TheBonusStarTurnsWhenTheBoxesAreGoneAndNeverBack) {
    open(MiserPowerful);
    rules->bonusBoxes.total = 2;
    rules->bonusBoxes.destroyed = 1;
    EXPECT_EQ(stars()[2], Failed);
    rules->bonusBoxes.destroyed = 2;
    EXPECT_EQ(stars()[2], Achieved);
    rules->setLevelFinishedFlag(true);
    // Too high, so the level is lost, yet the third star depends on the boxes alone and stays.
    rules->setCurrentHeight(5);
    EXPECT_EQ(stars()[2], Achieved);

    // A new panel, because the star of the first one has already turned.
    open(MiserPowerful);
    rules->bonusBoxes.total = 1;
    rules->setLevelFinishedFlag(true);
    EXPECT_EQ(stars()[2], Failed);
}

TEST_F(StarPanel, OpensTheFirstUnseenHintOnceByItself) {
    struct Case {
        std::vector<eHints_types> seen;
        int chapter, level;
        std::vector<int> star;
        eHints_types opened;
    };
    using enum eHints_types;
    // Stars are tried from first to third and the first with an unseen hint is pressed. With Ruler
    // seen, the HumanKill hint of star 2 opens; with all three seen, nothing does. In the last
    // case nothing has been seen, but the level is one where no hint opens by itself.
    const Case cases[] = {
        {{}, 1, 5, {1}, Ruler},
        {{Ruler}, 1, 5, {2}, HumanKill},
        {{Ruler, HumanKill}, 1, 5, {3}, Bonus},
        {{Ruler, HumanKill, Bonus}, 1, 5, {}, None},
        {{}, 0, 2, {}, None},
    };
    for (const Case& c : cases) {
        // Drops the flags that the previous case set, both by hand and by showing a hint.
        player() = PlayerParameters{};
        for (const eHints_types hint : c.seen) player().setHintShowedFlag(hint);
        progress().currentPlayingChapterNumber = c.chapter;
        progress().currentPlayingLevelNumber = c.level;
        pressed.clear();
        open(eAdditionalConditionTypes::HumanKill, false);
        game.stepFrames(2);
        EXPECT_EQ(pressed, c.star) << c.seen.size();
        EXPECT_EQ(playtest::findAllVisible<HintLayer>().size(), c.opened == None ? 0u : 1u) << c.seen.size();
        if (c.opened != None) {
            EXPECT_TRUE(player().getHintShowedFlag(c.opened));
        }
        // Long enough for the bubble to close, after which the next unseen hint must not follow on
        // its own.
        game.wait(3);
        EXPECT_EQ(pressed, c.star) << "only once";
    }
}

TEST_F(StarPanel, TouchingAStarExplainsItEvenWhenItsHintWasSeen) {
    open(HumanKill);
    game.stepFrames(2);
    ASSERT_TRUE(pressed.empty());
    for (const int index : {1, 0, 2}) {
        game.tap(playtest::centerOf(*starOf(index, false)));
        EXPECT_EQ(pressed.back(), index + 1);
        EXPECT_EQ(playtest::findAllVisible<HintLayer>().size(), 1u);
        // An open bubble swallows touches, so it has to time out before the next star can be
        // tapped.
        game.wait(2.5f);
    }
    panel->setEnabled(false);
    game.tap(playtest::centerOf(*starOf(0, false)));
    // The tap on the disabled panel adds nothing to the three before it.
    EXPECT_EQ(pressed.size(), 3u);
}

TEST_F(StarPanel, EachStarsBubbleExplainsItsOwnGoal) {
    // The keys do not all follow the names of the conditions: MiserFire uses NAPALM, and POWERFULL
    // has a double L.
    const std::pair<eAdditionalConditionTypes, const char*> conditions[] = {
        {MiserDefault, "STAR_HINT_MISER_DEFAULT"}, {MiserPowerful, "STAR_HINT_MISER_POWERFULL"},
        {MiserFreeze, "STAR_HINT_MISER_FREEZE"},   {MiserVacuum, "STAR_HINT_MISER_VACUUM"},
        {MiserFire, "STAR_HINT_MISER_NAPALM"},     {MiserShrapnel, "STAR_HINT_MISER_SHRAPNEL"},
        {HumanAlive, "STAR_HINT_HUMAN_ALIVE"},     {HumanKill, "STAR_HINT_HUMAN_KILL"},
    };
    const auto bubbleSays = [] {
        const auto* bubble = playtest::findVisible<HintLayer>();
        std::vector<const engine::Node*> nodes{bubble};
        // Walks the tree breadth first and stops at the first label. The vector grows inside the
        // loop, so it is walked by index; iterators would be invalidated.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (const auto* label = dynamic_cast<const engine::TtfLabel*>(nodes[i])) return label->getString();
            for (const auto& child : nodes[i]->getChildren()) nodes.push_back(child.get());
        }
        return std::string("no bubble");
    };
    // Hint types are single bits, so this marks thirteen of them, from 1 to 4096. That covers
    // conditions that hintOf() does not tell apart.
    for (int hint = 1; hint <= 4096; hint *= 2) player().setHintShowedFlag(static_cast<eHints_types>(hint));
    for (const auto& [condition, key] : conditions) {
        open(condition, false);
        for (const auto& [star, says] : {std::pair{0, std::string("STAR_HINT_RULER")},
                                         {1, std::string(key)},
                                         {2, std::string("STAR_HINT_BONUS")}}) {
            game.tap(playtest::centerOf(*starOf(star, false)));
            EXPECT_EQ(bubbleSays(), LocalizedString(says)) << "condition " << toInt(condition) << ", star " << star + 1;
            game.wait(2.5f);
        }
    }
}

}  // namespace
