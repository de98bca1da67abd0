/*
 * Drives a menu of two buttons with simulated fingers and checks which button acts, what is heard,
 * how it is tinted and who gets the touch. The constructor puts the menu on the touch stage and
 * gives each button callbacks that write into activated and clicks. Touches the menu does not take
 * end up at the catcher, so its count shows what was swallowed. The last test puts the same menu
 * into a scrolling layer.
 */
#include "toolkit/menus/MenuBatch.h"

#include "layout/LayoutReader.h"
#include "platform/Files.h"
#include "support/TouchTest.h"
#include "toolkit/scrolling/ScrollLayer.h"

using engine::Vec2;

namespace {

/// Carries a touch dragged off a button on as a scroll, as the map does.
class DraggedScroll : public ScrollLayer, public DragOutDelegate {
public:
    // The touch is passed on as a list of one, as if the finger had just come down on the scroll
    // layer; later moves then scroll from that point.
    void dragOutAction(const engine::Touch& touch, MenuBatchItem*) override { onTouchesBegan({&touch, 1}); }
};

class MenuBatchTest : public TouchTest {
protected:
    MenuBatchTest() {
        menu = engine::make<MenuBatch>();
        for (const Vec2 at : {left, right}) {
            auto* item = engine::make<MenuBatchItem>("button_wide_green.png");
            item->setPosition(at);
            // The position is copied because the callback runs long after the loop variable is
            // gone; the rest is captured by reference and lives in the fixture.
            item->setSelector([&, at](engine::Node*) { activated.push_back(at == left ? "left" : "right"); });
            item->setActionSound([&] { ++clicks; });
            menu->addChild(item);
        }
        stage->addChild(menu);
        game.stepFrames(1);
    }

    MenuBatchItem* item(int index) const { return menu->getItemsArray().at(index); }

    MenuBatch* menu;
    // These positions are set before the constructor's body runs, which already places the buttons
    // by them. The third lies 150 above the centre, clear of both buttons.
    const Vec2 left = screen.center() - Vec2{200, 0};
    const Vec2 right = screen.center() + Vec2{200, 0};
    const Vec2 nowhere = screen.center() + Vec2{0, 150};
    std::vector<std::string> activated;
    int clicks = 0;
};

// What counts is where the finger goes up, not where it came down: sliding from the left button to
// the right one activates the right one. Lifted off the buttons, the finger activates nothing and
// makes no sound.
TEST_F(MenuBatchTest, AButtonActsWhereTheFingerIsLifted) {
    struct Case {
        const char* gesture;
        std::initializer_list<Vec2> path;
        std::vector<std::string> activated;
    };
    const Vec2 l = left;
    const Vec2 r = right;
    const Vec2 off = nowhere;
    for (const Case& each : std::initializer_list<Case>{
             {"tap", {l, l}, {"left"}},
             {"slide off", {l, off}, {}},
             {"slide off and back", {l, off, l + Vec2{10, 5}}, {"left"}},
             {"slide to the other button", {l, r}, {"right"}},
         }) {
        activated.clear();
        clicks = 0;
        stroke(each.path);
        EXPECT_EQ(activated, each.activated) << each.gesture;
        // One sound is due for each activation, so the size of the expected list serves for both.
        EXPECT_EQ(clicks, std::ssize(each.activated)) << each.gesture;
        EXPECT_FALSE(menu->isTrackingTouch()) << each.gesture;
    }
    EXPECT_EQ(catcher->caught, 0);
}

TEST_F(MenuBatchTest, AButtonWithoutASoundOfItsOwnClicks) {
    // An empty function takes away the counter set by the fixture, and the menu falls back to the
    // shared click sound.
    item(0)->setActionSound({});
    game.forgetSounds();
    stroke({left, left});
    EXPECT_EQ(activated, std::vector<std::string>{"left"});
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/interface/button_click.mp3"));
}

// A pressed button is darkened to 166 and gets its full colour back on release. A disabled one
// stays at 150 even while it is touched, and enabling it restores the colour at once.
TEST_F(MenuBatchTest, AButtonShowsItsStateByItsTint) {
    const auto tint = [this] { return item(0)->getNormalSprite()->getColor(); };
    EXPECT_EQ(tint(), (engine::Color3{255, 255, 255}));
    down(0, left);
    EXPECT_EQ(tint(), (engine::Color3{166, 166, 166}));
    up(0, left);
    EXPECT_EQ(tint(), (engine::Color3{255, 255, 255}));
    activated.clear();

    item(0)->setEnabled(false);
    EXPECT_EQ(tint(), (engine::Color3{150, 150, 150}));
    stroke({left, left});
    EXPECT_EQ(tint(), (engine::Color3{150, 150, 150}));
    EXPECT_TRUE(activated.empty());
    item(0)->setEnabled(true);
    EXPECT_EQ(tint(), (engine::Color3{255, 255, 255}));
}

// The disabled picture cannot be found, which is logged once. Disabling the button must then keep
// the normal sprite visible and tint it, instead of hiding it in favour of a picture that is not
// there.
TEST_F(MenuBatchTest, ALaidOutButtonWithAMissingPictureKeepsTheTintForThatState) {
    const std::string file = engine::files::writableDirectory() + "buttons.ccbi";
    ASSERT_TRUE(engine::files::writeAtomically(file, R"(<MenuBatch>
        <MenuBatchItem normalSpriteFrame="button_wide_green.png" disabledSpriteFrame="no_such_button.png"/>
        </MenuBatch>)"));
    auto* laidOut = engine::readLayout<MenuBatch>(file, screen).root->getItemsArray().at(0);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no_such_button.png")));
    log.errors.clear();
    laidOut->setEnabled(false);
    EXPECT_TRUE(laidOut->getNormalSprite()->isVisible());
    EXPECT_EQ(laidOut->getNormalSprite()->getColor(), (engine::Color3{150, 150, 150}));
}

// Without the setting a touch on the disabled button falls through to the catcher. With it the
// count stays at 1 for both a tap and a slide off the button.
TEST_F(MenuBatchTest, ATouchOnADisabledButtonIsSwallowedOnlyWhenAsked) {
    item(0)->setEnabled(false);
    stroke({left, left});
    EXPECT_EQ(catcher->caught, 1);

    menu->setSwallowTouchOnDisabled(true);
    stroke({left, left});
    stroke({left, nowhere});
    EXPECT_EQ(catcher->caught, 1);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(clicks, 0);

    // The swallowed touch holds nothing: the next one presses the other button.
    stroke({right, right});
    EXPECT_EQ(activated, std::vector<std::string>{"right"});
}

// The menu follows one finger at a time. The second one, although it lands on a button, goes to
// the catcher, and the first still activates its own button when lifted.
TEST_F(MenuBatchTest, ASecondFingerGoesToWhatLiesBelow) {
    down(0, left);
    down(1, right);
    EXPECT_EQ(catcher->caught, 1);
    up(1, right);
    up(0, left);
    EXPECT_EQ(activated, std::vector<std::string>{"left"});
}

TEST_F(MenuBatchTest, ADragBegunOnAButtonScrollsWhatTheButtonLiesOn) {
    menu->removeFromParent();
    auto* scroll = engine::make<DraggedScroll>();
    scroll->setContentSize(screen);
    auto* content = engine::make<engine::Node>();
    // The content is three screens wide, which leaves room to scroll in both directions from the
    // middle.
    content->setContentSize({screen.width * 3, screen.height});
    content->setAnchorPoint({0.5f, 0.5f});
    content->addChild(menu);
    menu->setPosition(content->getContentSize().center());
    scroll->setContentNode(content);
    scroll->setPosition({screen.width / 2, 0});
    scroll->setTouchEnabled(true);
    stage->addChild(scroll);
    for (MenuBatchItem* each : menu->getItemsArray()) each->setDragOutDelegate(scroll);
    game.stepFrames(1);

    const Vec2 contentAt = content->getPosition();
    const Vec2 start = menu->convertToWorldSpace(left);
    const float step = PlatformParams::PTM_Ratio_Current();
    // The first move ends 10 beyond the left edge of the button, measured from its centre. That
    // leaves the button and hands the touch to the scroll layer; four further moves of one step
    // each do the scrolling.
    const Vec2 offButton = start - Vec2{item(0)->boundingBox().size.width / 2 + 10, 0};
    stroke({start, offButton, offButton - Vec2{step, 0}, offButton - Vec2{2 * step, 0}, offButton - Vec2{3 * step, 0},
            offButton - Vec2{4 * step, 0}});

    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(clicks, 1);  // the button is heard to let go
    EXPECT_FALSE(menu->isTrackingTouch());
    // The content follows the finger, and faster, once the finger has gone far enough to scroll.
    EXPECT_LT(content->getPosition().x, contentAt.x - 2 * step);
    EXPECT_EQ(catcher->caught, 0);
}

}  // namespace
