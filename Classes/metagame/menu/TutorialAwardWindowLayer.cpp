#include "metagame/menu/TutorialAwardWindowLayer.h"

#include "gameplay/GameDirector.h"

TutorialAwardWindowLayer* TutorialAwardWindowLayer::createFromCCBWithAwardGivenFlag(bool awardGiven) {
    auto* window = readWindow<TutorialAwardWindowLayer>("TutorialAwardWindowLayer", "window_tutorial_award.ccbi");
    if (!window) return nullptr;
    window->awardGiven_ = awardGiven;
    setLocalizedText(window->textBoxLabel_,
                     awardGiven ? "TUTORIAL_AWARD_WINDOW_TEXT_GIVEN" : "TUTORIAL_AWARD_WINDOW_TEXT_NOT_GIVEN");
    return window;
}

bool TutorialAwardWindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bindOptional("countLabel", countLabel_) || WindowLayer::onAssignLayoutMember(member);
}

void TutorialAwardWindowLayer::fillWithLocalizedString() {
    setTitle("TUTORIAL_AWARD_WINDOW_TITLE");
    setMultiplier(countLabel_, kBonusesOfEachKind);
}

void TutorialAwardWindowLayer::okAction() {
    if (awardGiven_)
        GameDirector::sharedDirector()->runCurrentLocationMapScene(true);
    else
        GameDirector::sharedDirector()->startNextTutorialLevel();
    WindowLayer::okAction();
}
