#pragma once

#include "toolkit/windows/WindowLayer.h"

/// The credits themselves are in its layout.
class CreditsWindowLayer : public WindowLayer {
public:
    static CreditsWindowLayer* createFromCCB() {
        return readWindow<CreditsWindowLayer>("CreditsWindowLayer", "window_credits.ccbi");
    }

private:
    void fillWithLocalizedString() override { setTitle("CREDITS_WINDOW_TITLE"); }
};
