#pragma once

#include "metagame/progress/GameProgress.h"
#include "shell/services/InAppManager.h"
#include "toolkit/windows/WindowLayer.h"

/// A window that sells something for real money. It hears the store from `listenToStore` until it closes.
class StoreWindow : public WindowLayer, public InAppManagerDelegate {
protected:
    static GameProgress* progress() { return GameProgress::sharedProgress(); }
    static PlayerParameters* player() { return progress()->getPlayerParameters(); }
    static InAppManager* store() { return InAppManager::sharedInstance(); }
    /// The label among a node's children that has this tag, or null.
    static engine::Label* labelOf(const engine::Node* parent, int tag) {
        return parent->getChildByTag<engine::Label>(tag);
    }

    /// Ends in `inAppProductsDownloaded` once the store is ready, which may be at once.
    void listenToStore() { store()->pushObserver(this); }

    /// The window base's OK (the opener's selector, then close), past a window's own, which buys.
    void baseOkAction() { WindowLayer::okAction(); }

    void close() override {
        store()->popObserver(this);
        WindowLayer::close();
    }

    static void grantUnlimitedEnergy() {
        progress()->setUnlimitedEnergy(true);
        progress()->saveProgress();
    }
};
