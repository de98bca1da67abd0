#pragma once

#include "toolkit/menus/MenuBatch.h"
#include "toolkit/windows/WindowsManagerLayer.h"

class PauseLayerDelegate {
public:
    virtual void resumeToGameFromPause() = 0;
    virtual void backToMapFromPause() = 0;

protected:
    ~PauseLayerDelegate() = default;
};

/// Covers a paused level: resume, leave for the map, or switch the sound.
class PauseLayer : public WindowsManagerLayer, public engine::LayoutOwner {
public:
    /// Null when the layout can't be read.
    static PauseLayer* createFromCCB();
    void setDelegate(PauseLayerDelegate* delegate) { delegate_ = delegate; }

    /// The layer takes no touches itself: this switches its buttons and its back key.
    void setTouchEnabled(bool enabled) override;
    bool keyBackClicked() override;
    void onExit() override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;

    void resumeToGame();
    void back();
    void backOkAction();
    void soundOnAction();
    void soundOffAction();
    /// Only shows the item that matches the sound; the sound itself is left as the host set it.
    void showSoundItem(bool on);

    PauseLayerDelegate* delegate_ = nullptr;  // the level scene, which outlives this layer
    engine::Retained<MenuBatch> buttonsMenu_;
    engine::Retained<engine::BitmapLabel> pauseLabel_;
    engine::Retained<MenuBatchItem> soundOnItem_;
    engine::Retained<MenuBatchItem> soundOffItem_;
};

using PauseLayerLoader = engine::LayerLoader<PauseLayer>;
