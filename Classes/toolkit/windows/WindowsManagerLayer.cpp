/*
 * Keeps a stack of windows in which only the last is visible and hears the back key. The first one
 * comes in a shadow wrapper and turns this layer's own touches off; when the stack is empty again
 * they come back on.
 */
#include "toolkit/windows/WindowsManagerLayer.h"

#include "toolkit/windows/ShadowedWindow.h"

namespace {

constexpr int kWindowZ = 50;

void setOnTop(WindowLayer* window, bool onTop) {
    window->setVisible(onTop);
    window->setBackKeyEnabled(onTop);
}

}  // namespace

void WindowsManagerLayer::showWindow(WindowLayer* window, bool animated, WindowSelector onOk) {
    if (window) window->setOkSelector(std::move(onOk));
    showWindow(window, animated);
}

void WindowsManagerLayer::showWindow(WindowLayer* window, bool animated) {
    if (!window) return;
    Node* shown = window;
    if (areWindowsInStack()) {
        setOnTop(getTopWindow(), false);
    } else {
        setTouchEnabled(false);
        // Windows above the first are added bare, since the stack already has its shadow.
        shown = ShadowedWindow::createWithWindow(window);
    }
    windows_.push_back(window);
    window->setManager(this);
    setOnTop(window, true);
    addAt(this, shown, getContentSize().center(), engine::kCenterAnchor, kWindowZ);
    if (animated) window->animatedApperacne();
}

void WindowsManagerLayer::windowClosed(WindowLayer* sender) {
    // The sender, not the top: a window closed from below must not take the top one's place in the stack.
    std::erase(windows_, sender);
    if (!areWindowsInStack()) return setTouchEnabled(true);
    setOnTop(getTopWindow(), true);
    // This also runs when a lower window closed and the top one never changed.
    getTopWindow()->updateWindow();
}
