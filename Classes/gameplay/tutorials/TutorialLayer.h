#pragma once

#include <span>

#include "core/NotificationCenter.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "layout/LayoutOwner.h"
#include "scene/Layer.h"
#include "scene/SpriteBatchNode.h"
#include "toolkit/Widgets.h"

/// An overlay that teaches one step: a guide, her words, and a finger that taps the target. It blocks every touch
/// outside the target, and stays until its controller removes it.
class TutorialLayer : public engine::Layer, public engine::LayoutOwner, public TutorialTables {
public:
    TutorialLayer();

    const std::string& getClassName() const { return className_; }
    /// None for the overlays that are shown every time.
    eTutorialsKeys getTutorialKey() const { return key_; }
    /// Whether the key lies within the mask; no key lies within any.
    bool isOneOfTutorialTypes(int mask) const { return (mask & toInt(key_)) == toInt(key_); }
    /// Lets every touch through.
    void setEnableAnyTouchPosition(bool enable) { letsTouchesThrough_ = enable; }
    TutorialController* getParentController() const { return parentController_; }
    void setParentController(TutorialController* controller) { parentController_ = controller; }
    /// Asks the controller that shows it to take it away.
    void removeTutorial();
    /// Takes the target, and starts tapping it.
    void startAnimations(engine::Node* touchZone);
    engine::Node* getTouchZoneNode() const { return touchZone_; }
    /// Moves the guide and her words to where they cover none of `shown` (rectangles on the screen), the guide
    /// standing on the ground, at screen height `ground`. What finds no such place stays where the layout put it.
    void keepClearOf(std::span<const engine::Rect> shown, float ground);

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    struct Description {
        const char* className;
        const char* layoutFile;
        bool fillsScreen;
        bool guideFacesRight;
    };

    /// Null when the layout can't be read.
    template <class T>
    static T* read(const Description& description, eTutorialsKeys key, const char* textKey);

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    void init(const Description& description, eTutorialsKeys key, const char* textKey);
    void adoptToCurrentResolution();
    void setTutorialText(std::string_view text);
    void placeGuide(std::span<const engine::Rect> shown, float ground);
    /// Where the words now stand, on the screen.
    engine::Rect placeWords(std::span<const engine::Rect> shown);
    void showFingerUp();
    void showFingerDown();
    /// The ring grows back to its own size.
    void showFingerClick();
    void hideFingerClick();
    void fadeOutFingerDown();
    /// While a hint bubble is open.
    void hintShowingBegin();
    void hintShowingEnd();

    std::string className_;
    eTutorialsKeys key_ = eTutorialsKeys::None;
    bool letsTouchesThrough_ = false;
    TutorialController* parentController_ = nullptr;  // while it shows this overlay; cleared when it takes it away
    engine::Retained<engine::Node> touchZone_;
    float fingerClickScale_ = 1;
    engine::Subscription hintBegins_;
    engine::Subscription hintEnds_;

    engine::Retained<engine::Node> personageNode_;
    engine::Retained<engine::Node> textBoxNode_;
    engine::Retained<engine::TtfLabel> textBoxLabel_;
    engine::Retained<engine::SpriteBatchNode> fingerNode_;
    engine::Retained<engine::Sprite> fingerUp_;
    engine::Retained<engine::Sprite> fingerDown_;
    engine::Retained<engine::Sprite> fingerClick_;
};

/// Points at the beam for the first bomb.
class PlaceBombTutorialLayer : public TutorialLayer {
public:
    static PlaceBombTutorialLayer* createFromCCB();
};

/// Points at the explode button.
class ExplodeBombTutorialLayer : public TutorialLayer {
public:
    static ExplodeBombTutorialLayer* createFromCCB();
};

/// Points at the button of a new bomb or bonus.
class NewBombTutorialLayer : public TutorialLayer {
public:
    static NewBombTutorialLayer* createFromCCB(eTutorialsKeys key);
};

/// Points at a star of the conditions panel.
class ShowHintTutorialLayer : public TutorialLayer {
public:
    static ShowHintTutorialLayer* createFromCCB();
};
