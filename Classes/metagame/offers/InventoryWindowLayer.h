#pragma once

#include "toolkit/windows/WindowLayer.h"

/// Shows the hero in his outfit.
class InventoryWindowLayer : public WindowLayer {
public:
    static InventoryWindowLayer* createFromCCB();

private:
    void initSpineAnimation() override;
    void fillWithLocalizedString() override { setTitle("INVENTORY_WINDOW_TITLE"); }
};
