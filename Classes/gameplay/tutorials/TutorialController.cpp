#include "gameplay/tutorials/TutorialController.h"

#include <algorithm>

#include "gameplay/tutorials/TutorialLayer.h"
#include "metagame/progress/GameProgress.h"

namespace {

PlayerParameters* player() {
    return GameProgress::sharedProgress()->getPlayerParameters();
}

TutorialLayer* tutorialForKey(eTutorialsKeys key) {
    if (key == eTutorialsKeys::ShowHint) return ShowHintTutorialLayer::createFromCCB();
    return TutorialLayer::lessonOf(key).key == eTutorialsKeys::None ? nullptr
                                                                    : NewBombTutorialLayer::createFromCCB(key);
}

}  // namespace

TutorialController::TutorialController(engine::Node& stage) : stage_(stage) {}

TutorialController::~TutorialController() = default;

bool TutorialController::showTutorialIfNeeded(eTutorialsKeys key, engine::Node* target, bool force) {
    if (!target || (!force && player()->getTutorialCompletedFlag(key))) return false;
    if (!showing_) return showTutorial(tutorialForKey(key), target, false);
    waiting_.push_back({key, target});
    return true;
}

// Neither waits behind another: each answers what the player has just done.
bool TutorialController::showTutorialBombPlace(engine::Node* target) {
    return showTutorial(PlaceBombTutorialLayer::createFromCCB(), target, true);
}

bool TutorialController::showTutorialBombExplode(engine::Node* target) {
    return showTutorial(ExplodeBombTutorialLayer::createFromCCB(), target, true);
}

void TutorialController::setShowingTutorial(TutorialLayer* overlay) {
    showing_ = overlay;
}

bool TutorialController::showTutorial(TutorialLayer* overlay, engine::Node* target, bool letsTouchesThrough) {
    if (!overlay || !target || showing_) return false;
    overlay->setEnableAnyTouchPosition(letsTouchesThrough);
    overlay->startAnimations(target);
    const auto siblings = stage_.getChildren();
    stage_.addChild(overlay, siblings.empty() ? 0 : std::max(siblings.back()->getZOrder(), 0));
    setShowingTutorial(overlay);
    overlay->setParentController(this);
    keepTutorialClear(*overlay);
    return true;
}

void TutorialController::removeTutorialIfNeeded() {
    if (!showing_) return;
    // The star hint comes back every time that its level starts.
    if (showing_->getTutorialKey() != eTutorialsKeys::ShowHint)
        player()->setTutorialCompletedFlag(showing_->getTutorialKey());
    showing_->setParentController(nullptr);  // or a gone overlay's removeTutorial would take away the next one
    showing_->removeFromParent();
    setShowingTutorial(nullptr);

    // A waiting overlay that has been seen meanwhile, or has none to show, is dropped so that it holds up none behind
    // it.
    while (!showing_ && !waiting_.empty()) {
        const Request next = std::move(waiting_.front());
        waiting_.pop_front();
        showTutorialIfNeeded(next.key, next.target, false);
    }
}
