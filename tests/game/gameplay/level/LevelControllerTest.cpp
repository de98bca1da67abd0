/*
 * Runs LevelController without a scene and checks when it ends a level, how it scores a win and
 * how it judges conditions, bonus goals and bomb counts. start() builds fresh rules, a test sets
 * heights and tallies directly, and judge() feeds frames until a callback reaches the fixture,
 * which stands in as the delegate. Other tests skip the frames and ask the rules for a report at
 * once.
 */
#include "gameplay/level/LevelController.h"

#include "support/GameTest.h"

namespace {

using Condition = eAdditionalConditionTypes;
using enum eBombTypes;

// The last callback that arrived; Waits means there was none.
enum class Verdict { Waits, OffersFinish, Finishes };

class Rules : public GameTest, public LevelControllerDelegate {
protected:
    /// A target of 2, one bonus box, one person, and one bomb of each kind named.
    void start(Condition condition, const std::vector<eBombTypes>& kinds, float target = 2) {
        LevelParameters parameters;
        parameters.levelHeight = target;
        parameters.additionalCondition = condition;
        for (const eBombTypes kind : kinds) parameters.bombs[kind] = 1;
        rules = LevelController::createWithLevelParameters(parameters, nullptr, this);
        // Nothing is destroyed yet, so HumanAlive holds, HumanKill does not and the box goal is
        // open unless a test changes that.
        rules->bonusBoxes.total = rules->people.total = 1;
        // Needed because tests call start() repeatedly, and judge() would stop at once on an old
        // verdict.
        verdict = Verdict::Waits;
    }

    /// Seconds until there is a verdict, up to 12.
    float judge(float motion = 0, bool burning = false) {
        rules->startAnalyzing();
        int frames = 0;
        // 720 frames are 12 seconds, past the ten after which the rules must decide. A result of
        // 12 therefore means no verdict came.
        for (; frames < 720 && verdict == Verdict::Waits; ++frames)
            rules->update(engine::kFrameSeconds, motion, burning);
        return static_cast<float>(frames) * engine::kFrameSeconds;
    }

    void levelFinished(const LevelReport&) override { verdict = Verdict::Finishes; }
    void allowToFinishManualy() override { verdict = Verdict::OffersFinish; }
    void levelBombsCountChanged() override {}
    bool thereAreNoBeamsForBombsPlacing() override { return !beamsLeft; }
    int bombsPlacedOnBeamsCount() override { return 0; }

    engine::Retained<LevelController> rules;
    Verdict verdict = Verdict::Waits;
    bool beamsLeft = true;
};

TEST_F(Rules, JudgeByHeightGoalsAndWhatIsLeftToDo) {
    // A height equal to the target of 2 counts as reached. Too high, the level goes on only while
    // a bomb that can help and a beam to place it on remain; freeze bombs do not help. With the
    // height reached but a goal open, finishing is offered, unless the bombs left are the very
    // kind the condition forbids: then the level ends.
    const struct {
        const char* story;
        Condition condition;
        std::vector<eBombTypes> stock;
        float height;
        bool boxBroken, beamsLeft;
        Verdict verdict;
    } cases[] = {
        {"too high with a bomb left", Condition::HumanAlive, {Default}, 3, true, true, Verdict::Waits},
        {"too high with only freeze bombs", Condition::HumanAlive, {Freeze}, 3, true, true, Verdict::Finishes},
        {"too high with nothing to bomb", Condition::HumanAlive, {Default}, 3, true, false, Verdict::Finishes},
        {"every goal met", Condition::HumanAlive, {Default}, 2, true, true, Verdict::Finishes},
        {"the box still whole", Condition::HumanAlive, {Default}, 2, false, true, Verdict::OffersFinish},
        {"somebody still to kill", Condition::HumanKill, {Default}, 2, true, true, Verdict::OffersFinish},
        {"only forbidden bombs for the box", Condition::MiserFire, {Fire}, 2, false, true, Verdict::Finishes},
    };
    for (const auto& each : cases) {
        start(each.condition, each.stock);
        rules->setCurrentHeight(each.height);
        rules->bonusBoxes.destroyed = each.boxBroken;
        beamsLeft = each.beamsLeft;
        judge();
        EXPECT_EQ(verdict, each.verdict) << each.story;
    }
}

TEST_F(Rules, WaitForASecondOfQuietButNoLongerThanTen) {
    // Motion of 0.05 still counts as quiet and gets its verdict after 3 seconds. Motion of 0.06,
    // or a fire without any motion, holds it back until the limit of 10.
    for (const auto& [motion, burning, seconds] : {std::tuple{0.05f, false, 3}, {0.06f, false, 10}, {0.0f, true, 10}}) {
        start(Condition::None, {});
        EXPECT_NEAR(judge(motion, burning), seconds, 0.06);
    }
}

TEST_F(Rules, ScoreAWinByHeightUnusedBombsAndSurvivors) {
    start(Condition::HumanAlive, {Default, Laser});
    rules->increaseScoreForDestroyedGameObject(500);
    // The score stops at zero: 500 - 750 gives 0 and not -250, so the next 30 make 30, the first
    // term of the sum below.
    rules->increaseScoreForDestroyedGameObject(-750);
    rules->increaseScoreForDestroyedGameObject(30);
    rules->decrementBombsCountOfType(Laser);

    rules->setCurrentHeight(2.5f);
    // Above the target the level is lost, and the report carries no score at all, not even the 30.
    EXPECT_EQ(rules->createLevelReport().scoresInGameWorld, 0);
    rules->setCurrentHeight(1);
    const LevelReport report = rules->createLevelReport();
    EXPECT_EQ(report.scoresInGameWorld, 30 + 500 + 1550 + 750);
    // One star for the height and one for the living person; the box is whole, so the third is
    // missing.
    EXPECT_EQ(report.getStarsCount(), 2);

    // A target of 0 can be met too and must give a finite score.
    start(Condition::None, {}, 0);
    rules->setCurrentHeight(0);
    EXPECT_EQ(rules->createLevelReport().scoresInGameWorld, 3000);
}

TEST_F(Rules, AMiserConditionNeedsItsKindStockedAndUnused) {
    start(Condition::MiserPowerful, {Default});
    EXPECT_FALSE(rules->isAdditionalConditionCompleted());

    start(Condition::MiserPowerful, {Powerful});
    rules->decrementBombsCountOfType(Powerful);
    EXPECT_FALSE(rules->isAdditionalConditionCompleted());
    // Giving the bomb back restores the condition, so it is worked out from the present count and
    // not remembered as broken.
    rules->incrementBombsCountOfType(Powerful);
    EXPECT_TRUE(rules->isAdditionalConditionCompleted());
}

// With nobody in the level, nobody is dead and everybody is dead at once, so both conditions would
// hold if the total were not checked.
TEST_F(Rules, ThePeopleConditionsNeedSomebodyInTheLevel) {
    const struct {
        Condition condition;
        LevelController::Tally people;
        bool holds;
    } cases[] = {
        {Condition::HumanAlive, {0, 0}, false}, {Condition::HumanAlive, {2, 0}, true},
        {Condition::HumanAlive, {2, 1}, false}, {Condition::HumanKill, {0, 0}, false},
        {Condition::HumanKill, {2, 1}, false},  {Condition::HumanKill, {2, 2}, true},
    };
    for (const auto& [condition, people, holds] : cases) {
        start(condition, {Default});
        rules->people = people;
        EXPECT_EQ(rules->analyzeCurrentAdditionalCondition(), holds) << toInt(condition) << ": " << people.total;
        EXPECT_EQ(rules->createLevelReport().additionalConditionPassed, holds) << toInt(condition);
    }
}

TEST_F(Rules, TheThirdStarsGoalIsTheBoxesBeforeOtherGoalObjects) {
    using enum eAdditionalBonuses;
    // Tallies are total, then destroyed. As soon as there are boxes, they alone decide: one of one
    // passes with another goal object left, one of two fails with the others done. Without any
    // goal nothing is received, but nothing is left to do either, so the check during play passes.
    const struct {
        LevelController::Tally boxes, others;
        eAdditionalBonuses goal;
        bool received, metDuringPlay;
    } cases[] = {
        {{1, 1}, {1, 0}, BonusBoxes, true, true},
        {{2, 1}, {1, 1}, BonusBoxes, false, false},
        {{0, 0}, {2, 2}, GoalObjects, true, true},
        {{0, 0}, {0, 0}, None, false, true},
    };
    for (const auto& each : cases) {
        start(Condition::None, {Default});
        rules->bonusBoxes = each.boxes;
        rules->goalObjects = each.others;
        const LevelReport report = rules->createLevelReport();
        EXPECT_EQ(report.bonuses, each.goal);
        EXPECT_EQ(report.bonusesReceived, each.received);
        EXPECT_EQ(rules->analyzeCurrentBonuses(), each.metDuringPlay);
        EXPECT_EQ(rules->creatBestWinLevelReport().bonuses, each.goal);
    }
}

TEST_F(Rules, SuperBombsAreThePlayersExceptInATutorial) {
    player().setBonusTypeCount(eBonusTypes::SuperBomb, 3);
    start(Condition::None, {});
    // The level stocks no super bombs, so the count comes from the player's three and the use is
    // charged there.
    EXPECT_EQ(rules->decrementBombsCountOfType(Super), 2);
    EXPECT_EQ(rules->getBombsCountOfType(Super), 2);

    // In the tutorial the use lowers the count that the rules give, to 1, while the player keeps
    // both remaining bombs.
    progress().setCurrentPlayingTutorialKey(eTutorialsKeys::SuperBomb);
    rules->decrementBombsCountOfType(Super);
    EXPECT_EQ(rules->getBombsCountOfType(Super), 1);
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::SuperBomb), 2);
}

}  // namespace
