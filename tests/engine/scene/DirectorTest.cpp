/*
 * Runs scene changes frame by frame and checks when scenes enter, finish their transition and
 * exit. Requests to the director take effect in a later step(), so several can be made before a
 * frame runs. Witness nodes write their marks into the fixture's string, and notesOver() runs some
 * frames and hands over what was written, so an empty result proves that nothing happened too
 * early.
 */
#include "platform/Application.h"
#include "render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

/// Notes "+" as it enters, "!" when its transition is over and "-" as it exits.
class Witness : public Node {
public:
    Witness(std::string& notes, std::string name) : notes_(notes) { setName(std::move(name)); }

    void onEnter() override {
        Node::onEnter();
        notes_ += "+" + getName();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        notes_ += "!" + getName();
    }
    void onExit() override {
        Node::onExit();
        notes_ += "-" + getName();
    }

private:
    std::string& notes_;
};

class DirectorTest : public EngineTest {
protected:
    Scene* scene(const char* name) { return make<Scene>(make<Witness>(notes, name)); }
    std::string notesOver(int frames) {
        step(frames);
        return std::exchange(notes, {});
    }

    std::string notes;
};

TEST_F(DirectorTest, AFadeSwapsHalfwayAndFinishesOnceForEveryNode) {
    director.pushScene(scene("menu"));
    EXPECT_EQ(notesOver(1), "+menu!menu");
    // Half a second is 30 frames: the scenes swap on frame 15 and the fade ends on frame 30. The
    // counts of 14 and 1 check the frame before each of these and the frame itself.
    director.replaceScene(scene("map"), {0.5f});
    EXPECT_EQ(notesOver(14), "");
    EXPECT_EQ(notesOver(1), "-menu+map");
    // A node added in the middle of the fade enters at once, but hears of the end together with
    // the others, and just once.
    director.getRunningScene()->addChild(make<Witness>(notes, "late"));
    EXPECT_EQ(notesOver(14), "+late");
    EXPECT_TRUE(director.isInTransition());
    EXPECT_EQ(notesOver(1), "!map!late");
    EXPECT_FALSE(director.isInTransition());
}

TEST_F(DirectorTest, AFadeCoversTheScreenAtTheSwapAndClearsAfterwards) {
    show(make<Node>());
    director.replaceScene(make<Scene>(), {1, kWhite});
    // The cover grows to full white at the swap on frame 30 and then fades, so the quarters of the
    // 60 frames show half, full, half and none.
    for (const int brightness : {128, 255, 128, 0}) {
        step(15);
        director.draw();
        EXPECT_NEAR(Renderer::instance().readPixels().front().g, brightness, 2);
    }
}

TEST_F(DirectorTest, ALevelPushedOverAFadingMapReturnsToAWorkingMap) {
    show(make<Node>());
    Scene* map = scene("map");
    map->scheduleOnce(
        "tick", [&] { notes += "tick"; }, 0);
    director.replaceScene(map, {0.5f});
    // The fade to the map has not run a frame when the level is pushed. The map must therefore
    // stay on the stack without entering, and enter and tick only when the level is popped.
    director.popToRootScene();
    director.pushScene(scene("level"));
    EXPECT_EQ(notesOver(30), "+level!level");
    director.popToRootScene();
    EXPECT_EQ(notesOver(1), "-level+map!maptick");
}

TEST_F(DirectorTest, EndingTerminatesOnceAndDropsEverySceneEvenInTheBackground) {
    struct Game : Application {
        MOCK_METHOD(void, willTerminate, (), (override));
        bool didFinishLaunching() override { return true; }
        void didEnterBackground() override { Director::instance().setAnimating(false); }
        void willEnterForeground() override {}
    };
    auto owned = std::make_unique<Game>();
    // The pointer is kept because launch() takes the ownership, while the mock still has to be
    // checked at the end.
    Game* game = owned.get();
    // The application may outlive the test, so the mock must not be reported as leaked; the
    // explicit verification at the end replaces the one in its destructor.
    Mock::AllowLeak(game);
    EXPECT_CALL(*game, willTerminate).Times(1);
    director.launch(std::move(owned));
    step();
    const std::size_t before = Ref::liveCount();

    Scene* covered = scene("map");
    // The callback holds its own scene, a cycle that is broken only if ending also removes the
    // schedules of a scene that never entered.
    covered->schedule("cycle", [self = Retained(covered)](float) {});
    director.pushScene(covered);
    director.pushScene(scene("level"));
    step();
    // The game stops the animation here, yet the next step must still carry out the ending, and
    // the second call to end() must not repeat it.
    director.enterBackground();
    director.end();
    director.end();
    EXPECT_EQ(notesOver(1), "+level!level-level");
    EXPECT_EQ(Ref::liveCount(), before);
    Mock::VerifyAndClearExpectations(game);
}

}  // namespace
}  // namespace engine
