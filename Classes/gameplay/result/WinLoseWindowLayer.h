#pragma once

#include "gameplay/interface/StarPictures.h"
#include "gameplay/result/LevelOutcome.h"
#include "gameplay/result/WinLoseWindowDelegate.h"
#include "metagame/shops/StoreWindow.h"
#include "physics/CreateParticle.h"
#include "scene/SpriteBatchNode.h"

struct sPromotionLot;

/// Ends every level: the stars pop one by one, the rewards count up, and two figures cheer or mope.
class WinLoseWindowLayer : public StoreWindow, public CreateParticle, public StarPictures {
public:
    /// Hands the result to the progress first, so it counts even when the layout can't be read and this is null.
    static WinLoseWindowLayer* createFromCCBWithLevelReport(const LevelReport& report, const sReward* reward);
    void setDelegate(WinLoseWindowDelegate* delegate) { delegate_ = delegate; }

    bool keyBackClicked() override { return false; }

    /// Where the stars' sparkles are drawn.
    engine::ParticleBatchNode* getParticleBatchNode() const;

private:
    /// One of the three places for a star, with what it pays below it.
    struct StarSlot {
        engine::Retained<engine::Sprite> achieved;
        engine::Retained<engine::Sprite> failed;
        engine::Retained<engine::Sprite> diamondsActive;
        engine::Retained<engine::Sprite> diamondsPassive;
        engine::Retained<engine::Sprite> scores;
        engine::Retained<engine::BitmapLabel> value;
    };

    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;

    void initMenu();
    void initStars();
    void initSpineAnimations();
    /// Null when the figure can't be made.
    static engine::Skeleton* addSpineAnimationNamedToNode(std::string_view name, engine::Node* node);
    void initPromotionLot();

    void startAnimations();
    void analyzeSecondStarAnimation();
    void analyzeThirdStarAnimation();
    /// Swells the star in, plays `effect` at its largest, then goes on to `next`.
    void popStar(int index, void (WinLoseWindowLayer::*effect)(), void (WinLoseWindowLayer::*next)());
    /// Shows what the star pays.
    void revealReward(int index);
    void star1PlayEffect();
    void star2PlayEffect();
    void star3PlayEffect();
    void playSparklesOn(int index);
    void showReward();
    void animateGivenScores(float dt);
    void startPersonagesAnimating();

    void back();
    void restart();
    void shop();
    void nextConrtact();
    void buyLotAction();

    void inAppProductsDownloaded() override;
    void productPurchased(iap::eProductTypes product) override;

    WinLoseWindowDelegate* delegate_ = nullptr;  // the level scene, which outlives this window
    LevelReport report_;
    LevelOutcome outcome_;
    const sPromotionLot* lot_ = nullptr;
    std::vector<engine::Skeleton*> figures_;  // descendants

    /// A number that counts up to its target, a twentieth of it each frame, once started.
    struct Counter {
        engine::Label* label = nullptr;  // a member of this window
        int target = 0;
        int shown = 0;
        bool started = false;
    };

    std::array<StarSlot, kStarsPerLevel> slots_;
    std::array<Counter, kStarsPerLevel> rewardCounters_;
    Counter scoreCounter_;
    engine::Retained<engine::SpriteBatchNode> starsBatch_;
    engine::Retained<engine::BitmapLabel> scoresCaption_;
    engine::Retained<engine::BitmapLabel> scoresValue_;
    engine::Retained<engine::Node> backButton_;
    engine::Retained<engine::Node> shopButton_;
    engine::Retained<engine::Node> promotion_;
    engine::Retained<engine::Node> winLeft_;
    engine::Retained<engine::Node> winRight_;
    engine::Retained<engine::Node> loseLeft_;
    engine::Retained<engine::Node> loseRight_;
};
