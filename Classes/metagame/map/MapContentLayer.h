#pragma once

#include <string>

#include "layout/LayoutOwner.h"
#include "scene/Layer.h"
#include "scene/SpriteBatchNode.h"
#include "toolkit/menus/MenuBatch.h"

class ContractItem;
class DragOutDelegate;
class MapActionsDelegate;

/// One chapter's page of the map: its picture, its little animations and its level buttons.
class MapContentLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null when the layout can't be read.
    static MapContentLayer* createFromCCBWithChpaterNumber(int chapter);
    static std::string mapContentCCBFileNameFromChapterNumber(int chapter);

    int getItsChapterNumber() const { return chapter_; }
    void setMapActionsDelegate(MapActionsDelegate* delegate) { delegate_ = delegate; }
    void setMapItemsDragOutDelegate(DragOutDelegate* delegate);
    /// Null when there is none.
    ContractItem* getContractItemWithNumber(int level) const;

    /// Every button as the progress has it, without animation.
    void loadProgress();
    /// After a level: pops in its new stars, and opens the next button.
    void updateProgress();

    void setTouchEnabled(bool enabled) override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override { adoptMapToCurrentResolution(); }

    void adoptMapToCurrentResolution();
    void initMapAnimations();
    void updateContract(ContractItem* item, bool animated, float delay) const;
    void startContractAction(engine::Node* sender);

    engine::Retained<engine::SpriteBatchNode> back_;
    engine::Retained<MenuBatch> menu_;
    engine::Retained<engine::Node> keySprite_;
    engine::Retained<engine::Node> animations_;
    MapActionsDelegate* delegate_ = nullptr;  // an ancestor
    int chapter_ = 0;
};
