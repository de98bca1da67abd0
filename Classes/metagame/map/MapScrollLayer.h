#pragma once

#include "toolkit/menus/MenuBatchItem.h"
#include "toolkit/scrolling/ScrollLayer.h"

class MapActionsDelegate;
class MapAvatarNode;
class MapContentLayer;

/// Carries a chapter's page and the player's badge, and keeps its offset in the progress.
class MapScrollLayer : public ScrollLayer, public DragOutDelegate {
public:
    MapScrollLayer();

    static MapScrollLayer* createWithPage(MapContentLayer* page, MapActionsDelegate* delegate);

    MapContentLayer* getMapPage() const { return page_; }
    void setMapPage(MapContentLayer* page);
    MapAvatarNode* getPlayerAvatar() const { return avatar_; }
    void setMapActionsDelegate(MapActionsDelegate* delegate) { delegate_ = delegate; }

    /// After a level: the page, then the badge and the offset, all animated.
    void updateProgress();
    /// Beside the level to play next; hidden when there is none.
    void updateAvatar(bool animated);

    void setTouchEnabled(bool enabled) override;
    void scrollWithDeltaOffsetPoint(engine::Vec2 delta, float duration = 0,
                                    eEASE_TYPES ease = eEASE_TYPES::Linear) override;

private:
    void dragOutAction(const engine::Touch& touch, MenuBatchItem* sender) override;
    void updateMapOffset(bool afterLevel);

    MapActionsDelegate* delegate_ = nullptr;  // the map, an ancestor
    // Children of the content node.
    MapContentLayer* page_ = nullptr;
    MapAvatarNode* avatar_ = nullptr;
};
