#pragma once

#include <deque>

#include "scene/Node.h"
#include "shell/GameTypes.h"

class TutorialLayer;

/// The side of the level scene that shows tutorial overlays, one at a time, and records which have been seen.
class TutorialController {
public:
    TutorialLayer* getShowingTutorial() const { return showing_; }
    void setShowingTutorial(TutorialLayer* overlay);

    /// Unless forced, only one that has not been seen. Answers whether it is now shown or waiting.
    bool showTutorialIfNeeded(eTutorialsKeys key, engine::Node* target, bool force);
    /// Also brings on the next one that waits.
    void removeTutorialIfNeeded();

protected:
    /// Overlays become children of `stage`.
    explicit TutorialController(engine::Node& stage);
    virtual ~TutorialController();

    // These two let every touch through, and are shown only when no other is.
    bool showTutorialBombPlace(engine::Node* target);
    bool showTutorialBombExplode(engine::Node* target);
    /// Lays a new overlay out clear of what the player must see, which only the scene knows.
    virtual void keepTutorialClear(TutorialLayer& overlay) { (void)overlay; }

private:
    struct Request {
        eTutorialsKeys key;
        engine::Retained<engine::Node> target;
    };

    bool showTutorial(TutorialLayer* overlay, engine::Node* target, bool letsTouchesThrough);

    engine::Node& stage_;
    engine::Retained<TutorialLayer> showing_;
    std::deque<Request> waiting_;
};
