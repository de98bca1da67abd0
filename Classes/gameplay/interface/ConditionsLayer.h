#pragma once

#include "gameplay/level/LevelController.h"
#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "scene/SpriteBatchNode.h"
#include "toolkit/menus/ClickableLayer.h"

class ConditionsLayerDelegate {
public:
    /// From 1 to 3.
    virtual void starPressed(int star) = 0;

protected:
    ~ConditionsLayerDelegate() = default;
};

/// The three stars over a running level: each shows whether its goal is met, and explains it when touched.
class ConditionsLayer : public ClickableLayer, public engine::LayoutOwner {
public:
    /// Null when the layout can't be read.
    static ConditionsLayer* createFromCCB(LevelController* rules);
    void setDelegate(ConditionsLayerDelegate* delegate) { delegate_ = delegate; }

    // Each star has one node for achieved and another, under it, for failed.
    engine::Node* getFirstStar(bool achieved) const { return getStar(kHeight, achieved); }
    engine::Node* getSecondStar(bool achieved) const { return getStar(kCondition, achieved); }
    engine::Node* getThirdStar(bool achieved) const { return getStar(kBonus, achieved); }

private:
    enum Star { kHeight, kCondition, kBonus };
    static constexpr Star kStars[] = {kHeight, kCondition, kBonus};

    // The panel can't be fitted without its stars, so a node of another kind refuses the layout instead of staying
    // null.
    bool onAssignLayoutMember(const engine::LayoutMember& member) override {
        return member.bind("starsBatchNode", stars_);
    }
    void onNodeLoaded() override;
    engine::Node* nodeForTouch(const engine::Touch& touch) override;
    void activateNode(engine::Node* node) override;

    engine::Node* getStar(Star star, bool achieved) const { return stars_->getChildByTag((achieved ? 10 : 20) + star); }
    /// False when a star is missing.
    bool initStars();
    void makeAllStarsFailed();
    static void addSpriteToStar(std::string_view picture, engine::Node* star);
    std::string pictureOf(Star star, bool achieved) const;
    eHints_types hintOf(Star star) const;
    void explain(Star star);
    void updateState();
    void show(Star star, bool achieved);
    static void changeStateAnimatedFromSpriteToSprite(engine::Node* from, engine::Node* to);
    /// Hides a node that has scaled out, and gives it back the scale that it had.
    static void scaleOutDidEnd(engine::Node* node, float scale);
    void analyzeForAutoHintShowing();

    engine::Retained<engine::SpriteBatchNode> stars_;
    engine::Retained<LevelController> rules_;
    ConditionsLayerDelegate* delegate_ = nullptr;
};

using ConditionsLayerLoader = engine::LayerLoader<ConditionsLayer>;
