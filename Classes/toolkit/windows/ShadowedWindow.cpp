#include "toolkit/windows/ShadowedWindow.h"

#include "toolkit/windows/WindowLayer.h"

ShadowedWindow::ShadowedWindow() : ColorLayer({0, 0, 0, 150}) {
    // Newer than the menus behind it and older than those of the windows, so it is asked between them.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(engine::kMenuTouchPriority);
    setTouchEnabled(true);
}

ShadowedWindow* ShadowedWindow::createWithWindow(WindowLayer* window) {
    auto* shadow = engine::make<ShadowedWindow>();
    addAt(shadow, window, shadow->getContentSize().center());
    window->setShadowWindow(shadow);
    return shadow;
}
