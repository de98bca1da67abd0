#pragma once

#include "toolkit/windows/WindowLayer.h"

/// A screen that shows windows, as a stack of which only the top one is seen. While it shows any, its own touches are
/// off.
class WindowsManagerLayer : public engine::Layer {
public:
    /// A null window, whose layout could not be read, is ignored.
    virtual void showWindow(WindowLayer* window, bool animated);
    /// The same, with what its OK does.
    void showWindow(WindowLayer* window, bool animated, WindowSelector onOk);
    virtual void windowClosed(WindowLayer* sender);

    bool areWindowsInStack() const { return !windows_.empty(); }
    WindowLayer* getTopWindow() const { return windows_.empty() ? nullptr : windows_.back(); }

private:
    std::vector<WindowLayer*> windows_;  // descendants
};
