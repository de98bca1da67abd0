/*
 * Opens real windows over a touchable screen and checks which one is visible, which one answers,
 * and when the screen below gets its touches back. Each test goes through showWindow, waits half a
 * second, closes by back key, button or direct call, and waits again before looking at the stack.
 * Close and OK selectors count into local variables of the test.
 */
#include "toolkit/windows/WindowsManagerLayer.h"

#include "metagame/menu/CreditsWindowLayer.h"
#include "metagame/offers/EnergyInfoWindowLayer.h"
#include "metagame/offers/InventoryWindowLayer.h"
#include "support/GameTest.h"
#include "toolkit/windows/ShadowedWindow.h"

using playtest::findAllVisible;

namespace {

class WindowsManagerTest : public GameTest {
protected:
    WindowsManagerTest() {
        loadResources();
        screen = show(engine::make<WindowsManagerLayer>());
        // Touch is on from the start, so the tests can see windows turn it off and the last close
        // restore it.
        screen->setTouchEnabled(true);
    }

    /// Opens it over what is shown, and counts what its close does.
    template <class T>
    T* open(T* window, int& closes) {
        EXPECT_TRUE(window);
        // The counter is held by reference and must outlive the window.
        window->setCloseSelector([&closes](WindowLayer*) { ++closes; });
        screen->showWindow(window, true);
        game.wait(0.5f);
        return window;
    }

    // A window covered by another stays in the stack but is left out here, because only visible
    // ones are collected.
    static std::vector<WindowLayer*> windowsSeen() { return findAllVisible<WindowLayer>(); }

    WindowsManagerLayer* screen;
};

TEST_F(WindowsManagerTest, OnlyTheTopWindowIsSeenAndAnsweredUntilItCloses) {
    int creditsClosed = 0;
    int inventoryClosed = 0;
    WindowLayer* credits = open(CreditsWindowLayer::createFromCCB(), creditsClosed);
    EXPECT_EQ(windowsSeen(), std::vector{credits});
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_EQ(findAllVisible<ShadowedWindow>().size(), 1);

    WindowLayer* inventory = open(InventoryWindowLayer::createFromCCB(), inventoryClosed);
    EXPECT_EQ(windowsSeen(), std::vector{inventory});
    EXPECT_EQ(findAllVisible<ShadowedWindow>().size(), 1);  // one dimming for the stack

    // The back key reaches only the top window; the one below comes back.
    game.pressBack();
    game.wait(0.5f);
    EXPECT_EQ(inventoryClosed, 1);
    EXPECT_EQ(creditsClosed, 0);
    EXPECT_EQ(windowsSeen(), std::vector{credits});
    EXPECT_FALSE(screen->isTouchEnabled());

    game.tap("closeWindow");
    game.wait(0.5f);
    EXPECT_EQ(creditsClosed, 1);
    EXPECT_THAT(windowsSeen(), testing::IsEmpty());
    EXPECT_THAT(screen->getChildrenOfType<ShadowedWindow>(), testing::IsEmpty());
    EXPECT_FALSE(screen->areWindowsInStack());
    EXPECT_TRUE(screen->isTouchEnabled());
}

TEST_F(WindowsManagerTest, AWindowClosedFromBelowLeavesTheTopOneShown) {
    int closes = 0;
    WindowLayer* below = open(CreditsWindowLayer::createFromCCB(), closes);
    WindowLayer* top = open(InventoryWindowLayer::createFromCCB(), closes);
    below->closeWindow();
    // The repeated call must have no effect of its own. Both windows share `closes`, so a total of
    // 1 also shows that the top one was not closed along with the lower.
    below->closeWindow();
    game.wait(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen->getTopWindow(), top);
    EXPECT_EQ(windowsSeen(), std::vector{top});

    game.pressBack();
    game.wait(0.5f);
    EXPECT_FALSE(screen->areWindowsInStack());
    EXPECT_TRUE(screen->isTouchEnabled());
}

TEST_F(WindowsManagerTest, OkClosesAWindowWhetherOrNotItsOpenerAskedForIt) {
    int confirmed = 0;
    for (const bool asked : {false, true}) {
        auto* window = EnergyInfoWindowLayer::createFromCCBWithType(EnergyInfoWindowLayer::InfoType{});
        ASSERT_TRUE(window);
        // Adds 1 only if the selector receives the window it was set on. It is set in one of the
        // two rounds, hence the final total of 1.
        if (asked) window->setOkSelector([&](WindowLayer* sender) { confirmed += sender == window; });
        screen->showWindow(window, false);
        game.wait(0.5f);
        game.tap("okAction");
        game.wait(0.5f);
        EXPECT_THAT(windowsSeen(), testing::IsEmpty()) << asked;
        // The next round opens its window on this same screen, so every round has to leave it
        // empty and touchable.
        EXPECT_TRUE(screen->isTouchEnabled()) << asked;
    }
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
