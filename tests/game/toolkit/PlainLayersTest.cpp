/*
 * Puts plain layers on the screen and checks how they take touches: an alert, a layer that pans
 * and zooms, a layer of pages and a parallax node. Fingers are moved either with whole drags
 * through the game object or one event at a time through the director, where the state in the
 * middle of a gesture matters. Expected positions are worked out from the distance moved, so the
 * numbers in a test belong together.
 */
#include "scene/SpriteBatchNode.h"
#include "support/GameTest.h"
#include "toolkit/scrolling/LayerPanZoom.h"
#include "toolkit/scrolling/PagesLayer.h"
#include "toolkit/scrolling/ParallaxExtNode.h"
#include "toolkit/windows/AlertLayer.h"

using engine::make;
using engine::Node;
using engine::Vec2;

class PlainLayersTest : public GameTest {
protected:
    PlainLayersTest() : GameTest({.draw = true}) {}

    /// Twice as large as the screen, which is its bounds.
    LayerPanZoom* showPanZoom() {
        auto* layer = make<LayerPanZoom>();
        layer->setContentSize(screen * 2);
        layer->setPanBoundsRect({{}, screen});
        return show(layer);
    }

    // Members are set up in the order they are declared, so director has to stand before screen,
    // which asks it for the size.
    engine::Director& director = engine::Director::instance();
    engine::Size screen = director.getWinSize();
};

TEST_F(PlainLayersTest, AnAlertHoldsItsParentsTouchesUntilItIsAnswered) {
    auto* parent = show(make<engine::Layer>());
    parent->setTouchEnabled(true);
    int confirmed = 0;
    for (const char* button : {"CANCEL", "OK"}) {
        auto* alert = AlertLayer::createWithParams(
            "Sure?", [&](Node*) { ++confirmed; }, {500, 200}, true);
        alert->setPosition(screen.center());
        parent->addChild(alert);
        EXPECT_FALSE(parent->isTouchEnabled());
        // On the second round this also proves that CANCEL, tapped on the first, did not confirm.
        EXPECT_EQ(confirmed, 0);
        game.tap(button);
        EXPECT_TRUE(parent->getChildren().empty());
        EXPECT_TRUE(parent->isTouchEnabled());
    }
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PlainLayersTest, PanningStopsAtHardBoundsAndSpringsBackFromRubberOnes) {
    LayerPanZoom* layer = showPanZoom();
    // The finger goes 100 left and 100 up. The layer has spare width on the right and follows to
    // -100, but moving up would uncover the bottom edge, so y stays 0.
    game.drag({500, 300}, {400, 400});
    EXPECT_NEAR(layer->getPosition().x, -100, 0.01);
    EXPECT_NEAR(layer->getPosition().y, 0, 0.01);

    layer->setRubberEffectRatio(0.5f);
    director.touchDown(0, {500, 300});
    director.touchMove(0, {500, 400});
    // Past the edge the layer follows at the given ratio: 100 * 0.5 = 50.
    EXPECT_NEAR(layer->bottomEdgeDistance(), 50, 0.01);
    director.touchUp(0, {500, 400});
    // The way back is animated: after 0.1 seconds the layer is still more than 10 off, and by 0.3
    // seconds it is home.
    game.wait(0.1f);
    EXPECT_GT(layer->bottomEdgeDistance(), 10);
    game.wait(0.2f);
    EXPECT_NEAR(layer->bottomEdgeDistance(), 0, 0.01);
}

TEST_F(PlainLayersTest, APinchZoomsAboutTheFingersWithinItsLimits) {
    LayerPanZoom* layer = showPanZoom();
    layer->setMinScale(0.1f);
    // The point of the layer midway between the fingers. When the second finger moves to 600, the
    // midpoint goes from 450 to 500 and this point must go with it, while the distance doubles
    // from 100 to 200 and so does the scale.
    const Vec2 pivot = layer->convertToNodeSpace({450, 300});
    director.touchDown(0, {400, 300});
    director.touchDown(1, {500, 300});
    director.touchMove(1, {600, 300});
    EXPECT_FLOAT_EQ(layer->getScale(), 2);
    EXPECT_LT((layer->convertToWorldSpace(pivot) - Vec2{500, 300}).length(), 0.01);
    // The fingers are now 500 apart, five times the start, and the scale stops at 3.
    director.touchMove(1, {900, 300});
    EXPECT_FLOAT_EQ(layer->getScale(), 3);
    // One unit apart would ask for far less than the minimum of 0.1, yet the scale stops at 0.5:
    // the layer is twice the screen, and any smaller it would no longer cover its bounds.
    director.touchMove(1, {401, 300});
    EXPECT_FLOAT_EQ(layer->getScale(), 0.5f);
    EXPECT_LT(layer->boundingBox().origin.length(), 0.01);
}

TEST_F(PlainLayersTest, InFrameModeOnlyAFingerNearAnEdgeScrolls) {
    LayerPanZoom* layer = showPanZoom();
    layer->settings.mode = LayerPanZoom::Mode::Frame;
    game.drag({500, 300}, {400, 200});
    EXPECT_EQ(layer->getPosition(), Vec2{});
    EXPECT_FALSE(layer->isTouchMoved());

    director.touchDown(0, {300, 300});
    // The finger is held 50 from the right edge without moving, and the layer goes on scrolling
    // for as long as it stays there.
    director.touchMove(0, {screen.width - 50, 300});
    game.wait(1);
    EXPECT_NEAR(layer->getPosition().x, -550, 10);
    EXPECT_TRUE(layer->isTouchMoved());
}

TEST_F(PlainLayersTest, SwipesTurnPages) {
    PagesLayer* layer = show(PagesLayer::nodeWithPages({make<Node>(), make<Node>(), make<Node>()}, screen.width - 400));
    EXPECT_EQ(layer->getChildren()[2]->getPosition(), (Vec2{800, 0}));
    // Each drag starts from the page the last one left. A drag of 50 is too short to turn, and 80
    // turns one page but not past the first or last. The drag of 620 starts at -800 and ends at
    // -180, nearer to page 0 than to page 1 at -400, so it goes back two pages at once.
    for (const auto& [drag, page] : {std::pair{-50.0f, 0}, {80, 0}, {-80, 1}, {-80, 2}, {-80, 2}, {620, 0}}) {
        game.drag({600, 300}, {600 + drag, 300});
        game.wait(0.4f);
        EXPECT_EQ(layer->getCurrentPageNumber(), page) << drag;
        EXPECT_NEAR(layer->getPosition().x, -400 * page, 0.01) << drag;
    }
    EXPECT_EQ(layer->getPrevPageNumber(), 2);

    layer->setMarginOffset(screen.width / 4);
    director.touchDown(0, {100, 300});
    director.touchMove(0, {300, 300});
    // Pulled to the right on the first page, the layer gives way by 50 for a finger that moved
    // 200, and a cancelled touch puts it back at once.
    EXPECT_FLOAT_EQ(layer->getPosition().x, 50);
    director.cancelTouches();
    EXPECT_EQ(layer->getPosition().x, 0);
}

TEST_F(PlainLayersTest, ParallaxChildrenFollowAPanByTheirRatio) {
    auto* parallax = make<ParallaxExtNode>();
    auto* hills = make<Node>();
    parallax->addChild(hills, 0, {0.25f, 1}, {10, 20});
    parallax->addChild(make<Node>(), 0, {0.5f, 1}, {});
    parallax->getChildren().back()->removeFromParent();
    for (int i = 0; i < 2; ++i) parallax->setSpriteBatchNode(make<engine::SpriteBatchNode>());
    // What remains is the hills and one batch node: the removed child is gone, and the second
    // batch node took the place of the first.
    EXPECT_EQ(parallax->getChildren().size(), 2u);

    // Holds a reference while showPanZoom runs, as the node has no parent until addChild.
    const engine::Retained alive = parallax;
    showPanZoom()->addChild(parallax);
    game.drag({500, 300}, {300, 260});
    // The pan is (-200, -40). The hills take a quarter of it across and all of it down: 10 - 50 =
    // -40 and 20 - 40 = -20.
    EXPECT_LT((hills->convertToWorldSpace({}) - Vec2{-40, -20}).length(), 0.01);
}
