/*
 * Follows touches and the back key from the director to the layers and compares the exact order in
 * which the layers hear them. All listeners of a case append to one string, so the expected text
 * shows both who was called and when. The fixture adds a layer named "world" that takes touches
 * all at once, and the others are asked one by one before it. swipe() plays a whole touch, runs a
 * frame and hands over the notes, leaving them empty for the next round.
 */
#include "input/TouchDispatcher.h"
#include "scene/Layer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

/// Notes what it hears after its name, and then runs the test's reaction to it.
struct Listener : Layer {
    explicit Listener(std::string& into) : notes(into) {}

    // The event is noted before the reaction runs, so whatever the reaction sets off appears after
    // it. The answer is read last, which lets a reaction change it. Reactions are found by the
    // full event text, so an all-at-once move of one finger is "move1".
    bool hear(const std::string& event) {
        notes += getName() + ":" + event + " ";
        if (reactions.contains(event)) reactions[event]();
        return takes;
    }
    bool onTouchBegan(const Touch&) override { return hear("down"); }
    void onTouchMoved(const Touch&) override { hear("move"); }
    void onTouchEnded(const Touch&) override { hear("up"); }
    void onTouchCancelled(const Touch&) override { hear("cancel"); }
    void onTouchesBegan(Touches) override { hear("down"); }
    void onTouchesMoved(Touches touches) override { hear("move" + std::to_string(touches.size())); }
    void onTouchesEnded(Touches) override { hear("up"); }
    void onTouchesCancelled(Touches) override { hear("cancel"); }
    bool keyBackClicked() override { return hear("back"); }

    std::string& notes;
    std::map<std::string, std::function<void()>> reactions;
    bool takes = true;
};

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A running scene must exist before add(), which hangs the new layer on it.
        show(make<Node>());
        world = add("world", TouchMode::AllAtOnce);
    }

    Listener* add(const char* name, TouchMode mode = TouchMode::OneByOne) {
        auto* layer = make<Listener>(notes);
        layer->setName(name);
        layer->setTouchMode(mode);
        layer->setTouchEnabled(true);
        layer->setBackKeyEnabled(true);
        director.getRunningScene()->addChild(layer);
        return layer;
    }

    std::string swipe() {
        director.touchDown(0, {1, 1});
        director.touchMove(0, {2, 2});
        director.touchUp(0, {2, 2});
        step();
        return std::exchange(notes, {});
    }

    std::string notes;
    Listener* world = nullptr;
};

TEST_F(InputTest, AsksByPriorityThenNewestAndLeavesTheRestToTheWorld) {
    Listener *menu = add("menu"), *older = add("older"), *newer = add("newer");
    menu->setTouchPriority(kMenuTouchPriority);
    menu->takes = newer->takes = false;
    // The menu has its own priority and is asked first; the rest go from newest to oldest. Once a
    // layer takes the touch it alone hears the move and the end, and the world hears nothing.
    EXPECT_EQ(swipe(), "menu:down newer:down older:down older:move older:up ");
    older->takes = false;
    EXPECT_EQ(swipe(), "menu:down newer:down older:down world:down world:move1 world:up ");
}

TEST_F(InputTest, ALayerThatLeavesIsNeverLeftPressedAndItsTouchReachesNobodyElse) {
    // A layer that leaves while it holds the touch gets a cancel at once, whereas one that leaves
    // at "up" has already heard the end. The rest of the swipe must not fall through to the world.
    const std::pair<const char*, const char*> cases[] = {
        {"down", "a:down a:cancel "}, {"move", "a:down a:move a:cancel "}, {"up", "a:down a:move a:up "}};
    for (const auto& [moment, heard] : cases) {
        Listener* layer = add("a");
        layer->reactions[moment] = [=] { layer->removeFromParent(); };
        EXPECT_EQ(swipe(), heard);
    }
}

TEST_F(InputTest, ATouchEndedFromInsideAMoveGoesOnToTheWorld) {
    // Ends the touch while its move is still being delivered. The menu hears "up" inside its own
    // move and loses its claim, so the second move goes to the world.
    add("menu")->reactions["move"] = [] { TouchDispatcher::instance().touchesEnded(std::vector<Touch>(1)); };
    director.touchDown(0, {1, 1});
    director.touchMove(0, {2, 2});
    director.touchMove(0, {3, 3});
    director.touchUp(0, {3, 3});
    EXPECT_EQ(notes, "menu:down menu:move menu:up world:move1 world:up ");
}

TEST_F(InputTest, AMoveReportsEveryFingerAndSwitchingOffCancelsThem) {
    director.touchDown(0, {1, 1});
    director.touchDown(1, {5, 5});
    // Only one finger moves, but the world is given both that are down, hence "move2". Switching
    // it off then cancels both in a single call.
    director.touchMove(1, {6, 6});
    world->setTouchEnabled(false);
    director.touchUp(1, {6, 6});
    EXPECT_EQ(notes, "world:down world:down world:move2 world:cancel ");
}

TEST_F(InputTest, AChangeOfSceneCancelsFingersAndBlocksInput) {
    add("button");
    director.touchDown(1, {1, 1});
    // The transition lasts a second, far longer than the two frames run here, so the late touch,
    // the back key and the swipe all fall within it and stay unheard.
    director.replaceScene(make<Scene>(), {1});
    step();
    director.touchUp(1, {1, 1});
    director.pressBackKey();
    EXPECT_EQ(swipe(), "button:down button:cancel ");
}

TEST_F(InputTest, TheBackKeyGoesFromTheLastSwitchedOnUntilOneTakesIt) {
    Listener *window = add("window"), *hint = add("hint");
    // Switching the key off and on again moves the window ahead of the hint, which was added
    // later.
    window->setBackKeyEnabled(false);
    window->setBackKeyEnabled(true);
    director.pressBackKey();
    window->takes = false;
    // The hint leaves while the key is still being passed along, so it must be skipped and the
    // world asked next.
    window->reactions["back"] = [=] { hint->removeFromParent(); };
    director.pressBackKey();
    EXPECT_EQ(notes, "window:back window:back world:back ");
}

}  // namespace
}  // namespace engine
