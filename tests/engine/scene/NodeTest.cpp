/*
 * Checks the geometry of nodes, the order of children, and the timing of scheduled callbacks and
 * actions. The fixture puts one node on stage, and step() advances it by frames of a sixtieth of a
 * second, so durations can be turned into exact frame counts. note() makes callbacks that add a
 * mark to a shared string, whose content then shows the order and number of calls.
 */
#include "actions/Actions.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace actions;

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = show(make<Node>());
    }

    std::function<void()> note(const char* mark) {
        return [this, mark] { notes += mark; };
    }

    Node* node = nullptr;
    std::string notes;
};

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchor) {
    node->setContentSize({40, 20});
    node->setAnchorPoint(kCenterAnchor);
    node->setPosition({100, 100});
    node->setScale(2, 1);
    node->setRotation(90);
    // The point lies 20 right of the anchor at (20, 10). Doubled to 40 and turned clockwise it
    // points straight down, from (100, 100) to (100, 60).
    EXPECT_LT((node->convertToWorldSpace({40, 10}) - Vec2{100, 60}).length(), 1e-3);
    EXPECT_LT((node->boundingBox().origin - Vec2{90, 60}).length(), 1e-3);
    // The turned box is 20 wide and 80 high, reaching from 90 to 110 and from 60 to 140, so 135 up
    // is inside and 115 across is outside.
    EXPECT_TRUE(node->containsWorldPoint({100, 135}));
    EXPECT_FALSE(node->containsWorldPoint({115, 100}));
    // At scale 0 the transform has no inverse, and the node must contain nothing, not even its own
    // anchor.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(NodeTest, LeansAboutItsAnchor) {
    node->setContentSize({40, 20});
    node->setAnchorPoint(kCenterAnchor);
    node->setPosition({100, 100});
    node->runAction(skewTo(1, 45));
    step(30);
    EXPECT_NEAR(node->getSkewX(), 22.5f, 1);
    step(31);
    // At 45 degrees a point moves sideways by its height above the anchor: 10 up means 10 to the
    // right. The anchor itself stays put.
    EXPECT_LT((node->convertToWorldSpace({20, 20}) - Vec2{110, 110}).length(), 1e-3);
    EXPECT_LT((node->convertToWorldSpace({20, 10}) - Vec2{100, 100}).length(), 1e-3);
}

TEST_F(NodeTest, KeepsChildrenByDepthAndThenByArrival) {
    Node *a = make<Node>(), *b = make<Node>(), *c = make<Node>();
    node->addChild(a);
    node->addChild(b);
    node->addChild(c, -1);
    EXPECT_THAT(node->getChildrenOfType<Node>(), ElementsAre(c, a, b));
    // Setting the same depth again counts as a new arrival, so a moves behind b in the list.
    a->setZOrder(0);
    EXPECT_THAT(node->getChildrenOfType<Node>(), ElementsAre(c, b, a));
}

TEST_F(NodeTest, ARemovedNodeEndsWithTheFrameAndOrphansItsChildren) {
    const Retained<Node> child = make<Node>();
    node->addChild(child);
    const std::size_t before = Ref::liveCount();
    // The callback keeps its own node alive; removing the node has to drop the schedule, or the
    // count below would never fall.
    node->schedule("cycle", [self = Retained(node)](float) { FAIL(); });
    node->removeFromParent();
    EXPECT_EQ(Ref::liveCount(), before);
    step();
    // One object fewer is the node itself, so the fixture's pointer must not be used from here on.
    // The child survives through its own reference.
    EXPECT_EQ(Ref::liveCount(), before - 1);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, WholeFrameTimesFallOnTheirFrame) {
    // A time that is not a whole number of frames is rounded up: 0.11 seconds are 6.6 frames and
    // take 7. Even a time of 0 waits for the next frame.
    for (const auto& [seconds, frames] :
         {std::pair{0.f, 1}, {0.1f, 6}, {0.11f, 7}, {0.3f, 18}, {0.5f, 30}, {7.f, 420}}) {
        notes.clear();
        node->scheduleOnce("once", note("c"), seconds);
        node->runAction(sequence({delay(seconds), call(note("a"))}));
        step(frames - 1);
        EXPECT_EQ(notes, "") << seconds;
        step();
        // Actions run before scheduled callbacks within a frame, although the callback was set up
        // first.
        EXPECT_EQ(notes, "ac") << seconds;
    }
}

TEST_F(NodeTest, ACallbackScheduledDuringAFrameWaitsForTheNext) {
    // The function refers to itself by reference, so it must be unscheduled before this variable
    // goes out of scope.
    std::function<void()> again = [&] {
        node->scheduleOnce("key", again, 0);
        notes += "x";
    };
    // The first call comes from an action, ahead of that frame's callbacks, and the one it
    // schedules must still wait a frame.
    node->runAction(call(again));
    step(3);
    EXPECT_EQ(notes, "xxx");
    node->unschedule("key");
    step();
    EXPECT_EQ(notes, "xxx");
}

TEST_F(NodeTest, SchedulingAgainEveryFrameDoesNotStarveACallback) {
    std::vector<int> fired;
    for (int frame = 1; frame <= 12; ++frame) {
        // Using a key again replaces the callback but keeps the time already counted. The value 6
        // shows that the newest callback is the one that fires after 0.1 seconds.
        node->schedule(
            "sample", [&fired, frame](float) { fired.push_back(frame); }, 0.1f);
        step();
    }
    EXPECT_THAT(fired, ElementsAre(6, 12));
}

TEST_F(NodeTest, TimeStandsStillWhilePausedOrOffStage) {
    node->runAction(moveTo(1, {60, 0}));
    step(10);
    node->setPaused(true);
    step(10);
    node->setPaused(false);
    director.pushScene(make<Scene>());
    step(10);
    director.popToRootScene();
    step(10);
    // Of the 40 frames only the first and the last 10 count, and at one unit per frame that gives
    // 20.
    EXPECT_NEAR(node->getPosition().x, 20, 1e-3);
}

TEST_F(NodeTest, StoppingFromACallStopsTheRestButNotWhatFollows) {
    const auto restart = [&] {
        node->stopAllActions();
        node->runAction(call(note("new")));
    };
    // The restart happens deep inside a running action. It must silence the rest of its sequence,
    // its neighbour in the spawn and the separate action, but not the one started after the stop.
    node->runAction(spawn({sequence({call(restart), call(note("next"))}), call(note("beside"))}));
    node->runAction(call(note("other")));
    step(3);
    EXPECT_EQ(notes, "new");
}

TEST_F(NodeTest, RepeatsKeepTheirBeatAndTheirCount) {
    // One turn of 0.01 seconds is shorter than a frame, so several rounds may have to fit into one
    // without losing a call.
    node->runAction(repeat(sequence({rotateBy(0.01f, 10), call(note("x"))}), 5));
    step(10);
    EXPECT_EQ(notes, "xxxxx");
    EXPECT_FLOAT_EQ(node->getRotation(), 50);

    // After 60 frames of delay, 600 remain: 10 seconds at 100 degrees each, on top of the earlier
    // 50. Rounding each round of 4.2 frames up to 5 would add only 840.
    node->runAction(sequence({delay(1), repeatForever(rotateBy(0.07f, 7))}));
    step(660);
    EXPECT_NEAR(node->getRotation(), 1050, 0.1);
}

TEST_F(NodeTest, AnEndlessInstantActionStillLetsTheFrameEnd) {
    node->runAction(repeatForever(call(note("x"))));
    step();
    // The first frame is left out of the count; what matters is that each later frame runs the
    // call once instead of looping forever.
    notes.clear();
    step(3);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(NodeTest, ActionsEndExactlyOnTheirGoals) {
    node->runAction(
        spawn({ease(jumpTo(0.5f, {0.1f, 7}, 30, 1), Ease::ExponentialOut), ease(scaleTo(0.2f, 3), Ease::Back),
               ease(fadeTo(0.3f, 0), Ease::Back), tintTo(0.1f, {1, 2, 3}), blink(0.4f, 2)}));
    step(14);
    // The easing carries the fade past its goal, below 0, so the opacity has to be held within its
    // range.
    EXPECT_EQ(node->getOpacity(), 0) << "an overshoot must not wrap round";
    EXPECT_FALSE(node->isVisible());
    step(16);
    // Compared without tolerance: at the end the goal itself must be set, not a sum of small
    // steps.
    EXPECT_EQ(node->getPosition(), (Vec2{0.1f, 7}));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getColor(), (Color3{1, 2, 3}));
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace engine
