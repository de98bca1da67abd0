#pragma once

#include "toolkit/menus/MenuBatchItem.h"
#include "toolkit/scrolling/ScrollLayer.h"

class MapActionsDelegate;
class MapAvatarNode;
class MapContentLayer;

/// Carries a chapter's page and the player's badge, and keeps its offset in the progress.
class MapScrollLayer : public ScrollLayer, public DragOutDelegate {
public:
    MapScrollLayer(MapContentLayer* page, MapActionsDelegate* delegate);

    MapContentLayer* getMapPage() const { return page_; }
    void updateProgress();

    void setTouchEnabled(bool enabled) override;
    void scrollWithDeltaOffsetPoint(engine::Vec2 delta, float duration = 0,
                                    eEASE_TYPES ease = eEASE_TYPES::Linear) override;

private:
    void dragOutAction(const engine::Touch& touch, MenuBatchItem* sender) override;
    void updateAvatar(bool animated);
    void updateMapOffset();

    // Children of the content node.
    MapContentLayer* page_;
    MapAvatarNode* avatar_;
};
