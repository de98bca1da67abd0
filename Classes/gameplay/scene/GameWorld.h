#pragma once

#include <box2d/b2_math.h>

#include "gameplay/interface/ConditionsLayer.h"
#include "gameplay/interface/GameMenuLayer.h"
#include "gameplay/interface/PauseLayer.h"
#include "gameplay/result/WinLoseWindowDelegate.h"
#include "gameplay/scene/EarthQuake.h"
#include "gameplay/tutorials/TutorialController.h"
#include "physics/bombs/Lens.h"

class ContractWindowLayer;
class GameWorldLayer;
class LevelFileParser;
class ZoomScrollLayer;

namespace engine {
class Scene;
}

/// A running level: the world in its scenery, the interface over it, and everything that passes between them.
/// Touches, the camera and the tutorials each have a source file of their own.
class GameWorld : public WindowsManagerLayer,
                  public TutorialController,
                  public GameMenuDelegate,
                  private LensProtocol,
                  private LevelControllerDelegate,
                  private PauseLayerDelegate,
                  private WinLoseWindowDelegate,
                  private ConditionsLayerDelegate {
public:
    GameWorld();

    /// For the level file at `path`. Null when the level or its interface can't be built.
    static engine::Scene* sceneWithLevelFilePath(const std::string& path, const sReward* reward);
    /// Sets the device profile's ratio and game-world size for a level of this size, and answers the latter.
    static engine::Size gameWorldSizeFromLevelSizeWithPTMCorrecting(b2Vec2 levelSize);

    LevelController* getLevelController() const { return rules_; }
    GameWorldLayer* getGameWorldLayer() const { return world_; }
    ZoomScrollLayer* getZoomAndScrollWorld() const { return view_; }
    GameMenuLayer* getGameMenu() const { return menu_; }
    ConditionsLayer* getConditionsLayer() const { return conditions_; }
    /// Null while no lens shows.
    Lens* getLensNode() const { return lens_; }

    /// Not while a tutorial shows.
    void pause() override;

    using WindowsManagerLayer::showWindow;
    void showWindow(WindowLayer* window, bool animated) override;
    void windowClosed(WindowLayer* sender) override;

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override { onTouchesEnded(touches); }
    bool keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

private:
    // GameWorld.cpp
    bool initWithLevelFilePath(const std::string& path, const sReward* reward);
    bool initWithLevelParser(const LevelFileParser& level, const sReward* reward);
    void initParallaxWithGameLayer();
    void offerBundleAfterLosses();
    void bonusWasBoughtAction();
    void setPlaying(bool playing);
    void setInterfaceMenuEnabled(bool enabled);
    void updateExplodeButton();

    void levelFinished(const LevelReport& report) override;
    void levelBombsCountChanged() override;
    bool thereAreNoBeamsForBombsPlacing() override;
    int bombsPlacedOnBeamsCount() override;
    void allowToFinishManualy() override;

    void changeBombTypeTo(eBombTypes kind) override;
    void explode() override;
    void restart() override;
    void needMoreEnergy(ContractWindowLayer* sender);
    void startLevelOkAction(ContractWindowLayer* sender);
    void finishLevel() override;
    void applyBonus(eBonusTypes bonus) override;

    void resumeToGameFromPause() override;
    void backToMapFromPause() override { backToMapFromWinLose(); }
    void restartFromWinLose() override { restart(); }
    void backToMapFromWinLose() override;
    void shopFromWinLose() override;
    void showItemsMallShop();

    // GameWorldTouches.cpp
    void bombDragOut(eBombTypes kind, const engine::Touch& touch) override;
    engine::Vec2 inWorldLayer(const engine::Touch& touch) const;

    // GameWorldCamera.cpp
    void startGameLevelAnimations();
    void finishStartingGameLevelAnimations();
    void startEarthQuake();
    /// Twice as hard as a blast's.
    void superBombEarthQueake();
    void earthQuakeUpdate(float dt);
    void shakeView(float worldUnits);
    void earthQuakeBonusScrollEffect(const engine::Dictionary& step);
    void showLensOfGameWorldLocation(engine::Vec2 point) override;
    /// `point` in screen points.
    void showLensOfPoint(engine::Vec2 point);
    void keepLensClearOf(engine::Vec2 point);
    void lensCornerDidChanged();
    void hideLens() override;

    // GameWorldTutorials.cpp
    bool showTutorialIfNeededAtStart();
    bool showLesson(eTutorialsKeys key, bool force);
    bool showTutorialPlacingBombOnBeamNamed(const char* name);
    void showTutorialOnBombTypeChangedIfNeeded();
    void showTutorialOnBombsChangedIfNeeded();
    void removeTutorialOfTypes(int mask);
    void keepTutorialClear(TutorialLayer& overlay) override;
    static bool isGuidedFirstLevel();
    void starPressed(int star) override;

    engine::Retained<LevelController> rules_;
    // Descendants.
    GameWorldLayer* world_ = nullptr;
    ZoomScrollLayer* view_ = nullptr;
    GameMenuLayer* menu_ = nullptr;
    ConditionsLayer* conditions_ = nullptr;
    Lens* lens_ = nullptr;

    engine::Subscription superBombExploded_;
    engine::Subscription earthquakeStepped_;
    EarthQuake quake_{0};
    bool introRunning_ = false;
    bool lensMoving_ = false;  // to the other corner
};
