/*
 * Checks how touch layers and buttons turn finger events into clicks, and how nodes are scaled for
 * different screens. The touch tests put a widget on the stage, step a frame and send finger
 * events, then compare what the widget recorded with how many touches the fixture's catcher
 * received, which tells whether the widget claimed them. The scaling tests build nodes directly
 * and read back their scales, font size and content size. Results carry over between gestures in
 * one test, so counters must be cleared or read as running totals.
 */
#include "scene/Sprite.h"
#include "shell/ResourcesManager.h"
#include "skeleton/Skeleton.h"
#include "support/TouchTest.h"
#include "toolkit/Widgets.h"
#include "toolkit/layout/MultiResolutionScaling.h"
#include "toolkit/menus/ClickableLayer.h"
#include "toolkit/menus/SpineAnimatedButton.h"
#include "ui/BitmapLabel.h"
#include "ui/NineSliceSprite.h"
#include "ui/TtfLabel.h"

using engine::Node;
using engine::Vec2;

namespace {

// Hands the child back with its own type, so a node can be made, attached and kept in one
// expression.
template <class T>
T* put(Node* parent, T* child) {
    parent->addChild(child);
    return child;
}

/// Two squares, which say when they are clicked.
class TwoSquares : public ClickableLayer {
public:
    TwoSquares(Vec2 first, Vec2 second) {
        for (const Vec2 at : {first, second}) {
            auto* square = engine::make<Node>();
            square->setContentSize({100, 100});
            square->setAnchorPoint({0.5f, 0.5f});
            square->setPosition(at);
            addChild(square);
        }
    }

    std::vector<std::string> clicked;

private:
    // The squares are searched in the order they were added, and a touch on neither gives null,
    // which leaves nothing to activate.
    Node* nodeForTouch(const engine::Touch& touch) override {
        for (Node* square : getChildren())
            if (square->containsWorldPoint(touch.location)) return square;
        return nullptr;
    }
    // The name comes from the place in the child list, so the constructor must add the first
    // square before the second.
    void activateNode(Node* node) override { clicked.emplace_back(node == getChildren().front() ? "first" : "second"); }
};

class SmallWidgetsTest : public TouchTest {
protected:
    // The centres are 300 apart and each square reaches 50 from its own, which leaves 200 empty
    // points around `between`.
    const Vec2 first = screen.center() - Vec2{150, 0};
    const Vec2 second = screen.center() + Vec2{150, 0};
    const Vec2 between = screen.center();
};

TEST_F(SmallWidgetsTest, AClickIsATouchThatEndsOnTheNodeWhereItBegan) {
    struct Case {
        const char* gesture;
        std::initializer_list<Vec2> path;
        std::vector<std::string> clicked;
    };
    auto* layer = put(stage, engine::make<TwoSquares>(first, second));
    game.stepFrames(1);
    const Vec2 a = first;
    const Vec2 b = second;
    const Vec2 off = between;
    // Only the two ends of a path decide the result. The tap ends 30 off the centre on each axis,
    // still inside the 50 that the square reaches, and the path that wanders over the other square
    // counts because it returns to `first`.
    for (const Case& each : std::initializer_list<Case>{
             {"tap", {a, a + Vec2{30, 30}}, {"first"}},
             {"ended on the other node", {a, b}, {}},
             {"ended between them", {a, off}, {}},
             {"left and came back", {a, b, off, a}, {"first"}},
             {"began between them", {off, a}, {}},
         }) {
        // All cases share one layer, so a click left over from the previous case would be counted
        // again.
        layer->clicked.clear();
        stroke(each.path);
        EXPECT_EQ(layer->clicked, each.clicked) << each.gesture;
    }
    EXPECT_EQ(catcher->caught, 1);  // the touch that began on neither
}

TEST_F(SmallWidgetsTest, ASecondFingerOrASwitchedOffLayerCallsNoClick) {
    auto* layer = put(stage, engine::make<TwoSquares>(first, second));
    game.stepFrames(1);
    down(0, first);
    // The first finger is still down here. Neither square may report a click, although each finger
    // is lifted where it landed, and just one of the two touches gets through to the catcher.
    down(1, second);
    up(1, second);
    up(0, first);
    EXPECT_THAT(layer->clicked, testing::IsEmpty());
    EXPECT_EQ(catcher->caught, 1);

    // One already begun still completes.
    down(0, first);
    // Switching off between press and release must not cancel the touch in progress. The later
    // stroke on `second` adds no click and goes to the catcher instead, which raises its count
    // from 1 to 2.
    layer->setEnabled(false);
    up(0, first);
    EXPECT_EQ(layer->clicked, std::vector<std::string>{"first"});
    stroke({second, second});
    EXPECT_EQ(layer->clicked, std::vector<std::string>{"first"});
    EXPECT_EQ(catcher->caught, 2);
}

TEST_F(SmallWidgetsTest, ASkeletalButtonDimsWhilePressedAndActsWhenReleasedOnIt) {
    auto* button = engine::make<SpineAnimatedButton>();
    button->setContentSize({120, 160});
    // The offset is half of the button's 120 by 160, which centres it on `first`. It then ends 60
    // to the right, well short of `between` at 150.
    button->setPosition(first - Vec2{60, 80});
    int clicks = 0;
    // The selector refers to local variables, so it may run only while this test body is active.
    button->setSelector([&](Node* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    });
    stage->addChild(button);
    button->addSpineAnimationNamed("map_china_lantern",
                                   ResourcesManager::getMapAnimatedLocationSpecificAtlatPath(eLOCATION_TYPE::China));
    // The skeleton exists as a child only once the animation has been added, so the lookup has to
    // follow that call.
    const auto* figure = button->getChildrenOfType<engine::Skeleton>().at(0);
    button->setTouchEnabled(true);
    game.stepFrames(1);

    const auto tint = [&] { return figure->getDisplayedTint(); };
    const engine::Color4 white = tint();
    down(0, first);
    // Each colour channel falls to about 65% (166 of 255) while the alpha stays full.
    EXPECT_EQ(tint(), (engine::Color4{166, 166, 166, 255}));
    move(0, between);
    EXPECT_EQ(tint(), white);
    // Coming back on to the button dims it again, and the release then counts as a click.
    move(0, first);
    // Cleared just before the release, so the list compared below holds only what the release
    // plays.
    game.forgetSounds();
    up(0, first);
    EXPECT_EQ(tint(), white);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/interface/button_click.mp3"));

    game.forgetSounds();
    stroke({first, between});
    down(0, first);
    up(0, between);  // lifted elsewhere with no move between
    EXPECT_EQ(tint(), white);
    EXPECT_EQ(clicks, 1);
    // The button keeps the touches that end elsewhere: none of them reaches the catcher, though
    // they cause neither a click nor a sound.
    EXPECT_EQ(catcher->caught, 0);
    EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty());

    button->setEnabled(false);
    stroke({first, first});
    EXPECT_EQ(clicks, 1);
    // Once disabled, the button no longer claims the touch, so the catcher gets its first one.
    EXPECT_EQ(catcher->caught, 1);
}

TEST_F(SmallWidgetsTest, EachKindOfNodeInALayoutIsScaledByItsOwnFactor) {
    auto* root = engine::make<Node>();
    auto* sprite = put(root, engine::make<engine::Sprite>("button_wide_green.png"));
    auto* label = put(root, engine::make<engine::BitmapLabel>("7", "main_font.fnt"));
    auto* text = put(root, engine::make<engine::TtfLabel>("OK", "Domkrat.ttf", 20.0f));
    auto* group = put(root, engine::make<Node>());
    auto* inner = put(group, engine::make<engine::Sprite>("button_wide_green.png"));
    auto* innerOfSprite = put(sprite, engine::make<engine::Sprite>("button_wide_green.png"));
    auto* panel = put(root, engine::make<engine::NineSliceSprite>("button_wide_green.png"));
    panel->setContentSize({200, 100});

    // Sprites and panels take 0.5, bitmap labels 0.75, and the TrueType font size is multiplied by
    // 2, from 20 to 40. The plain group keeps its scale but its children are still visited. A
    // sprite's children are not, or the nested one would appear at 0.5 * 0.5 = 0.25.
    MultiResolutionScaling::applyScaleToAllSpecializedChilds(root, 0.5f, -1, 0.75f, 2);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(inner->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(innerOfSprite->getScaleX(), 1);  // it follows its parent on the screen
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(text->getFontSize(), 40);
    EXPECT_FLOAT_EQ(text->getScaleX(), 1);
    EXPECT_FLOAT_EQ(group->getScaleX(), 1);
    // A panel keeps its size on the screen while its corners shrink.
    EXPECT_EQ(panel->getContentSize(), (engine::Size{400, 200}));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.5f);

    // Without a factor of its own a TrueType label is scaled as a picture; a factor above 1 leaves panels alone.
    MultiResolutionScaling::applyScaleToAllSpecializedChilds(root, 1.2f, -1, -1, -1);
    // The -1 arguments leave earlier results in place: the bitmap label stays at 0.75 and the font
    // size at 40.
    EXPECT_FLOAT_EQ(text->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(text->getFontSize(), 40);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.75f);
    EXPECT_EQ(panel->getContentSize(), (engine::Size{400, 200}));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.5f);
}

/// A screen two thirds of the normal art's height, where panels draw their corners smaller.
class SmallScreenPanels : public GameTest {
protected:
    SmallScreenPanels() : GameTest({.host = {.width = 480, .height = 320}}) {
        ResourcesManager::sharedManager()->loadMenuWindowsResources();
    }
};

TEST_F(SmallScreenPanels, KeepTheirSizeWhileTheirCornersShrinkHoweverOftenTheyAreResized) {
    const float small = PlatformParams::PLATFORM_Scale();
    // At a scale of 1 the corners would not shrink, and the checks below would prove nothing.
    ASSERT_LT(small, 1);
    auto* panel = engine::make<engine::NineSliceSprite>("button_wide_green.png");
    // The second pass starts from a panel that is already scaled. Were the factor applied on top
    // of the old one, the scale would become `small` squared. At a factor of 0.5, for example,
    // both passes must give a content size of 400 by 200.
    for (int time = 0; time < 2; ++time) {
        setSizeWithPlatformCorners(panel, {200, 100});
        EXPECT_FLOAT_EQ(panel->getScaleX(), small);
        EXPECT_FLOAT_EQ(panel->getContentSize().width * panel->getScaleX(), 200);
        EXPECT_FLOAT_EQ(panel->getContentSize().height * panel->getScaleY(), 100);
    }
}

}  // namespace
