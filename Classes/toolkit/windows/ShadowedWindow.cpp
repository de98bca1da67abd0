#include "toolkit/windows/ShadowedWindow.h"

#include "toolkit/windows/WindowLayer.h"

ShadowedWindow::ShadowedWindow(WindowLayer* window) : ColorLayer({0, 0, 0, 150}) {
    // Newer than the menus behind it and older than those of the windows, so it is asked between them.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(engine::kMenuTouchPriority);
    setTouchEnabled(true);
    addAt(this, window, getContentSize().center());
    window->setShadowWindow(this);
}
