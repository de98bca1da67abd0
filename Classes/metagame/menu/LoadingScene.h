#pragma once

#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/BitmapLabel.h"

/// The first screen: loads what the menus and a level need, and fades to the main menu.
class LoadingScene : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null when the layout can't be read.
    static engine::Scene* scene();

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void onNodeLoaded() override;
    void onExit() override;
    void loadResources();
    /// Would run the loading pass again on the next frame. Unused: the pass loads everything in one call.
    void showCompletnessPercentAndLoadNextStage(float dt);
    void resourcesCompletelyLoaded(float dt);

    engine::Retained<engine::Sprite> backSprite_;
    engine::Retained<engine::BitmapLabel> loadingLabel_;
};

using LoadingSceneLoader = engine::LayerLoader<LoadingScene>;
