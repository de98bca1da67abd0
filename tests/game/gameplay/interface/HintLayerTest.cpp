/*
 * Checks the hint bubble: where it opens around a point, how it grows with its text, how it closes
 * and what it announces. Most tests open it through showHint() and look it up again in the scene
 * with open(), as the bubble is not returned. A touch catcher lies underneath to show whether a
 * touch got past the bubble. Geometry is compared in screen points, taken from the bubble's child
 * nodes, so these tests depend on the order of those children.
 */
#include "gameplay/interface/HintLayer.h"

#include "core/NotificationCenter.h"
#include "core/Text.h"
#include "playtest/SceneSearch.h"
#include "shell/Notifications.h"
#include "support/TouchTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class HintBubble : public GameTest {
protected:
    HintBubble() {
        loadResources();
        screen = show(engine::make<TouchCatcher>());
        size = engine::Director::instance().getWinSize();
    }

    static std::vector<HintLayer*> open() { return playtest::findAllVisible<HintLayer>(); }
    /// The text and its back, without the arrow, in screen points.
    static Rect bodyOf(const HintLayer& hint) {
        // The bubble's first child holds the parts: the body comes first and the arrow last. A new
        // part has to go between them, or bodyOf() and arrowOf() measure the wrong node.
        const engine::Node* body = hint.getChildren().front()->getChildren().front();
        const Vec2 origin = body->convertToWorldSpace({});
        // Both corners are converted, so a scale on any parent is part of the measured size.
        const Vec2 corner = body->convertToWorldSpace({body->getContentSize().width, body->getContentSize().height});
        return {origin, Size{corner.x - origin.x, corner.y - origin.y}};
    }
    static const engine::Node& arrowOf(const HintLayer& hint) {
        return *hint.getChildren().front()->getChildren().back();
    }

    TouchCatcher* screen = nullptr;  // under the bubbles
    Size size;
};

TEST_F(HintBubble, OpensAwayFromTheNearEdgeWithItsArrowOnThePointAndOffTheCorners) {
    // Where the bubble lies as seen from the point.
    enum Side { Above, Below, LeftOf, RightOf };
    // Points are given as shares of the window, with y growing upwards. Near the top the bubble
    // opens below even in a corner, as at (0.02, 0.9), so that edge goes before the sides. In the
    // middle it opens above.
    const struct {
        Vec2 share;
        Side side;
    } cases[] = {
        {{0.5f, 0.9f}, Below},   {{0.02f, 0.9f}, Below},   {{0.98f, 0.85f}, Below}, {{0.5f, 0.1f}, Above},
        {{0.1f, 0.5f}, RightOf}, {{0.1f, 0.21f}, RightOf}, {{0.9f, 0.5f}, LeftOf},  {{0.5f, 0.5f}, Above},
    };
    for (const auto& [share, side] : cases) {
        const Vec2 point{share.x * size.width, share.y * size.height};
        HintLayer::showHint(eHints_types::Ruler, point);
        ASSERT_EQ(open().size(), 1u);
        const HintLayer& hint = *open().front();
        const Rect body = bodyOf(hint);
        const std::string where = engine::format("at (%.2f, %.2f)", share.x, share.y);

        // The arrow stands out of the body, by at least half its length.
        const engine::Node& arrow = arrowOf(hint);
        const Size stem = arrow.boundingBox().size / 2;
        switch (side) {
            case Above: EXPECT_GE(body.origin.y, point.y + stem.height) << where; break;
            case Below: EXPECT_LE(body.top(), point.y - stem.height) << where; break;
            case RightOf: EXPECT_GE(body.origin.x, point.x + stem.width) << where; break;
            case LeftOf: EXPECT_LE(body.right(), point.x - stem.width) << where; break;
        }
        // The arrow's position is relative to its parent, so it is converted before it is compared
        // with the screen point.
        EXPECT_LT((arrow.getParent()->convertToWorldSpace(arrow.getPosition()) - point).length(), 0.5f) << where;
        // Along the edge it leaves from, the arrow keeps 1.7 of its widths away from either
        // corner. The half point allows for rounding.
        const float clearance = 1.7f * arrow.getContentSize().width - 0.5f;
        if (side == Above || side == Below) {
            EXPECT_GE(point.x - body.origin.x, clearance) << where;
            EXPECT_GE(body.right() - point.x, clearance) << where;
        } else {
            EXPECT_GE(point.y - body.origin.y, clearance) << where;
            EXPECT_GE(body.top() - point.y, clearance) << where;
        }
        // Each round expects exactly one bubble, so this one has to be gone before the next opens.
        engine::postNotification(notifications::kHintShouldBeRemoved);
        game.stepFrames(1);
    }
}

TEST_F(HintBubble, GrowsWithItsTextUpToThirtyFiveLettersAndThenGrowsTaller) {
    // A letter counts as half the font size. In a window 1000 high the font is 40, so 10 letters
    // make a body 200 wide, while 35 and 70 both make 700.
    const float fontSize = 0.04f * size.height;
    std::vector<Rect> bodies;
    for (const std::size_t length : {10, 35, 70}) {
        // Words with spaces give the longest text places to wrap. The loop overshoots, for example
        // to 12 letters for 10, and resize() cuts the text to the exact length.
        std::string text;
        while (text.size() < length) text += "stone ";
        text.resize(length);
        // Made directly instead of through showHint(), which takes a type and not a text of one's
        // own.
        auto* hint = engine::make<HintLayer>(text, size.center());
        screen->addChild(hint);
        bodies.push_back(bodyOf(*hint));
        EXPECT_NEAR(bodies.back().size.width, static_cast<float>(std::min<std::size_t>(length, 35)) * fontSize / 2,
                    0.5f)
            << length;
    }
    // Ten and 35 letters both fit on one line; 70 need more.
    EXPECT_EQ(bodies[0].size.height, bodies[1].size.height);
    EXPECT_GT(bodies[2].size.height, bodies[1].size.height);
}

TEST_F(HintBubble, ATouchAnywhereClosesItAndReachesNothingBelow) {
    HintLayer::showHint(eHints_types::Bonus, size.center());
    // Far from the bubble in the centre: the touch closes it and is used up by that, so only the
    // second tap reaches the catcher.
    game.tap({10, 10});
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(screen->caught, 0);
    game.tap({10, 10});
    EXPECT_EQ(screen->caught, 1);
}

TEST_F(HintBubble, ClosesAfterTwoSecondsOrWhenAllAreToldToAndSaysSo) {
    int begun = 0, ended = 0;
    // Declared after the counters, so the subscriptions end before the variables they write to.
    const engine::Subscription begins(notifications::kHintShowingBegin, nullptr, [&](const auto&) { ++begun; });
    const engine::Subscription ends(notifications::kHintShowingEnd, nullptr, [&](const auto&) { ++ended; });

    HintLayer::showHint(eHints_types::Energy, size.center());
    // The two waits close in on the limit of two seconds from both sides.
    game.wait(1.9f);
    EXPECT_EQ(open().size(), 1u);
    game.wait(0.2f);
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);

    HintLayer::showHint(eHints_types::Diamonds, size.center());
    HintLayer::showHint(eHints_types::HumanAlive, size.center());
    // One notification closes every open bubble, and each reports its own end: one from before
    // plus two makes three.
    engine::postNotification(notifications::kHintShouldBeRemoved);
    game.stepFrames(1);
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(ended, 3);
    for (const eHints_types seen : {eHints_types::Energy, eHints_types::Diamonds, eHints_types::HumanAlive})
        EXPECT_TRUE(player().getHintShowedFlag(seen)) << toInt(seen);
    // The flag is set by showing a hint, so one that was not shown stays unseen.
    EXPECT_FALSE(player().getHintShowedFlag(eHints_types::Ruler));
}

TEST_F(HintBubble, EveryHintHasATextAndAnyOtherTypeShowsNothing) {
    using enum eHints_types;
    for (const eHints_types type : {Ruler, Bonus, HumanAlive, HumanKill, MiserDefault, MiserPowerful, MiserFire,
                                    MiserFreeze, MiserVacuum, MiserShrapnel, Energy, Diamonds}) {
        const std::optional<std::string> text = HintLayer::hintText(type);
        ASSERT_TRUE(text) << toInt(type);
        // A text that still begins like a key has not been translated.
        EXPECT_FALSE(text->starts_with("STAR_HINT") || text->starts_with("PLAYER_PARAMETERS")) << *text;
    }
    EXPECT_FALSE(HintLayer::hintText(None));
    // A type without a text must neither open a bubble nor be marked as seen.
    HintLayer::showHint(static_cast<eHints_types>(1024), size.center());
    EXPECT_TRUE(open().empty());
    EXPECT_FALSE(player().getHintShowedFlag(static_cast<eHints_types>(1024)));
}

}  // namespace
