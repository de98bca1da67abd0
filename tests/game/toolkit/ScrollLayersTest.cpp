#include "support/TouchTest.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"

using engine::Vec2;

namespace {

/// A screen-sized view of a world three screens wide and two high, centred, which may be zoomed to twice its size.
class ScrollLayersTest : public TouchTest {
protected:
    ScrollLayersTest() {
        catcher->removeFromParent();  // it would take every finger before the view hears of it
        view = engine::make<ZoomScrollLayer>();
        view->setContentSize(screen);
        world = engine::make<engine::Node>();
        world->setContentSize({screen.width * 3, screen.height * 2});
        world->setAnchorPoint({0.5f, 0.5f});
        view->setContentNode(world);
        view->setMaxScaleFactor(2);
        view->setPosition({screen.width / 2, 0});
        view->setTouchEnabled(true);
        stage->addChild(view);
        game.stepFrames(1);
    }

    Vec2 offset() const { return view->getCurrentOffsetPoint(); }

    /// Puts one finger down and moves it past the point where dragging starts.
    void startScrolling(Vec2 from) {
        down(0, from);
        game.stepFrames(1);
        move(0, from + Vec2{ratio, 0});
        ASSERT_TRUE(view->getIsScrollMode());
    }

    ZoomScrollLayer* view;
    engine::Node* world;
    const float ratio = PlatformParams::PTM_Ratio_Current();
    const Vec2 middle = screen.center();
};

TEST_F(ScrollLayersTest, AFingerThatStaysCloseNeverScrolls) {
    const float near = ratio / 2 - 0.5f;
    stroke({middle, middle + Vec2{near, -near}, middle + Vec2{-near, near}, middle});
    EXPECT_FALSE(view->isNavigationModeEnabled());
    EXPECT_EQ(offset(), Vec2{});
    EXPECT_EQ(world->getPosition(), screen.center());
}

TEST_F(ScrollLayersTest, TheWorldRunsAheadOfTheFinger) {
    startScrolling(middle);
    const Vec2 before = world->getPosition();
    game.stepFrames(1);
    move(0, middle + Vec2{ratio + 10, 10});
    EXPECT_NEAR(world->getPosition().x - before.x, 15.625f, 0.001f);
    EXPECT_NEAR(world->getPosition().y - before.y, 12.5f, 0.001f);
    EXPECT_EQ(world->getPosition() - screen.center(), offset());
}

TEST_F(ScrollLayersTest, ADragStopsAtTheEdgeOfTheWorldAndGlidesOnAfterTheFinger) {
    // Three screens wide in a screen: the world's centre may go a screen's width either way.
    startScrolling({100, middle.y});
    for (float x = 200; x <= screen.width; x += 100) {
        game.stepFrames(1);
        move(0, {x, middle.y});
    }
    EXPECT_FLOAT_EQ(offset().x, screen.width);
    up(0, {screen.width, middle.y});
    game.wait(1);
    EXPECT_FLOAT_EQ(offset().x, screen.width);
    EXPECT_FALSE(view->getIsScrollMode());

    // A short fling to the left goes on after the finger is lifted, easing to a stop.
    startScrolling(middle);
    for (int step = 1; step <= 3; ++step) {
        game.stepFrames(1);
        move(0, middle + Vec2{ratio - 20.0f * static_cast<float>(step), 0});
    }
    const float released = offset().x;
    up(0, middle + Vec2{ratio - 60, 0});
    game.wait(0.4f);
    const float gliding = offset().x;
    game.wait(0.6f);
    EXPECT_LT(gliding, released - 5);
    EXPECT_LE(offset().x, gliding);
    EXPECT_GT(offset().x, released - 200);
    game.wait(1);
    EXPECT_EQ(offset().x, world->getPosition().x - screen.center().x);
}

TEST_F(ScrollLayersTest, TwoFingersZoomByHowFarTheyMoveApart) {
    struct Step {
        float apart;
        float scale;
    };
    down(0, middle - Vec2{50, 0});
    down(1, middle + Vec2{40, 0});
    game.stepFrames(1);
    for (const Step& step : std::initializer_list<Step>{
             {100, 1},     // the first step only measures
             {140, 1.2f},  // 40 points wider: 0.2 larger
             {300, 2},     // never above the limit
             {180, 1.4f},
             {0, 1.4f},  // fingers on top of each other change nothing
             {20, 1},    // never below the world's own size
         }) {
        move(1, middle + Vec2{step.apart - 50, 0});
        EXPECT_TRUE(view->isNavigationModeEnabled());
        EXPECT_NEAR(view->getContentScale(), step.scale, 0.001f) << step.apart;
    }
    up(1, middle);
    EXPECT_FALSE(view->isNavigationModeEnabled());

    // The finger that is left does not scroll until it is put down again.
    move(0, middle - Vec2{50 + 3 * ratio, 0});
    EXPECT_EQ(offset(), Vec2{});
    up(0, middle);
}

TEST_F(ScrollLayersTest, AZoomKeepsTheViewOnTheSamePartOfTheWorld) {
    stroke({middle, middle + Vec2{ratio, 0}, middle + Vec2{ratio + 64, 0}});
    game.wait(1);
    const Vec2 before = offset();
    ASSERT_GT(before.x, 90);
    const Vec2 seen = view->convertToContentNode(middle);

    view->zoomWithScaleDeltaAndCenter(0.5f, middle);
    EXPECT_FLOAT_EQ(view->getContentScale(), 1.5f);
    EXPECT_NEAR(offset().x, before.x * 1.5f, 0.01f);
    EXPECT_NEAR((view->convertToContentNode(middle) - seen).length(), 0, 0.01f);
}

TEST_F(ScrollLayersTest, TheZoomButtonsStepBetweenTheWorldsSizeAndTheLimit) {
    view->zoomOut();
    EXPECT_FLOAT_EQ(view->getContentScale(), 1);
    EXPECT_EQ(offset(), Vec2{});
    view->zoomIn();
    view->zoomIn();
    EXPECT_FLOAT_EQ(view->getContentScale(), 1.15f);
    view->zoomOut();
    EXPECT_FLOAT_EQ(view->getContentScale(), 1.075f);
    for (int step = 0; step < 20; ++step) view->zoomIn();
    EXPECT_FLOAT_EQ(view->getContentScale(), 2);
}

TEST_F(ScrollLayersTest, WithControlOffNoFingerMovesTheWorld) {
    view->setControlIsEnabled(false);
    stroke({middle, middle + Vec2{3 * ratio, 0}, middle + Vec2{6 * ratio, 0}});
    down(0, middle - Vec2{50, 0});
    down(1, middle + Vec2{50, 0});
    move(1, middle + Vec2{150, 0});
    move(1, middle + Vec2{250, 0});
    up(1, middle);
    up(0, middle);
    EXPECT_EQ(offset(), Vec2{});
    EXPECT_EQ(view->getContentScale(), 1);
    EXPECT_FALSE(view->isNavigationModeEnabled());
}

}  // namespace
