// Who gets a touch that the interface did not take: first the world, to place bombs, then the view, to pan and zoom.

#include <algorithm>

#include "core/Log.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/world/GameWorldLayer.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"

using engine::Touch;
using engine::Touches;

engine::Vec2 GameWorld::inWorldLayer(const Touch& touch) const {
    return view_->convertToContentNode(touch.location);
}

void GameWorld::onTouchesBegan(Touches touches) {
    if (introRunning_) finishStartingGameLevelAnimations();
    if (menu_->isTouchOnItsControl()) return;
    setInterfaceMenuEnabled(false);
    if (world_->isTouchOnItsControl()) return;

    engine::log("GameWorldScene::Touches BEGAN: ------------ >>>>>>>>>>>>>>>>>> count: %d",
                static_cast<int>(touches.size()));
    if (view_->isNavigationModeEnabled()) return;
    // A second finger makes a pinch of what might have been a tap.
    if (world_->isTouchTrackingForControl()) world_->stopWaitingForKeepOnControl();
    if (touches.size() != 1 || !world_->touchBegan(inWorldLayer(touches[0]), touches[0].id))
        view_->onTouchesBegan(touches);
}

void GameWorld::onTouchesMoved(Touches touches) {
    if (world_->getPause() || menu_->isTouchOnItsControl()) return;
    engine::log("GameWorldScene::Touches MOVED: ------------ ~~~~~~~~~~~~~~~~~ count: %d",
                static_cast<int>(touches.size()));

    if (world_->isTouchOnItsControl() || world_->isTouchTrackingForControl()) {
        for (const Touch& touch : touches) world_->touchMoved(inWorldLayer(touch), touch.id);
    } else {
        view_->onTouchesMoved(touches);
    }
    if (view_->isNavigationModeEnabled() || world_->isTouchOnItsControl()) setInterfaceMenuEnabled(false);
}

void GameWorld::onTouchesEnded(Touches touches) {
    engine::log("GameWorldScene.Touches END: ------------ <<<<<<<<<<<<<<<<<< count: %d",
                static_cast<int>(touches.size()));
    // Each of the two passes over a finger that it doesn't follow.
    view_->onTouchesEnded(touches);
    for (const Touch& touch : touches) world_->touchEnded(inWorldLayer(touch), touch.id);
    if (world_->isTouchOnItsControl()) return;

    hideLens();
    if (!view_->isNavigationModeEnabled() && !world_->getPause()) setInterfaceMenuEnabled(true);
    updateExplodeButton();
}

void GameWorld::bombDragOut(eBombTypes, const Touch& touch) {
    onTouchesBegan({&touch, 1});
    world_->keepTouchesOnItsControll();
}
