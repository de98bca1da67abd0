#include "gameplay/tutorials/TutorialLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "skeleton/Skeleton.h"
#include "toolkit/windows/WindowLayer.h"

using namespace engine::actions;

namespace {

constexpr int kTouchPriority = engine::kMenuTouchPriority - 1;
constexpr int kTextBackTag = 10;
constexpr float kSmallestFontShare = 0.7f;

}  // namespace

template <class T>
T* TutorialLayer::read(const Description& description, eTutorialsKeys key, const char* textKey) {
    const engine::Size parent = description.fillsScreen ? engine::Director::instance().getWinSize()
                                                        : PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE();
    T* overlay = readLayoutOfClass<T>(description.className, description.layoutFile, parent).root;
    if (overlay) overlay->init(description, key, textKey);
    return overlay;
}

PlaceBombTutorialLayer* PlaceBombTutorialLayer::createFromCCB() {
    return read<PlaceBombTutorialLayer>({"PlaceBombTutorialLayer", "bomb_place_tutorial.ccbi", false, true},
                                        eTutorialsKeys::None, "FIRST_LEVEL_TUTORIAL_BOMB_PLACE_TEXT");
}

ExplodeBombTutorialLayer* ExplodeBombTutorialLayer::createFromCCB() {
    return read<ExplodeBombTutorialLayer>({"ExplodeBombTutorialLayer", "bomb_explode_tutorial.ccbi", false, false},
                                          eTutorialsKeys::None, "FIRST_LEVEL_TUTORIAL_BOMB_EXPLODE_TEXT");
}

NewBombTutorialLayer* NewBombTutorialLayer::createFromCCB(eTutorialsKeys key) {
    return read<NewBombTutorialLayer>({"NewBombTutorialLayer", "new_bomb_tutorial.ccbi", false, true}, key,
                                      lessonOf(key).textKey);
}

ShowHintTutorialLayer* ShowHintTutorialLayer::createFromCCB() {
    return read<ShowHintTutorialLayer>({"ShowHintTutorialLayer", "show_hint_tutorial.ccbi", true, true},
                                       eTutorialsKeys::ShowHint, "HINT_TUTORIAL_TEXT");
}

TutorialLayer::TutorialLayer()
    : hintBegins_(notifications::kHintShowingBegin, this, [this](const engine::Dictionary&) { hintShowingBegin(); }),
      hintEnds_(notifications::kHintShowingEnd, this, [this](const engine::Dictionary&) { hintShowingEnd(); }) {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// An overlay can't be laid out without any of these, so one that is missing or of another kind refuses the layout.
bool TutorialLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("personageNode", personageNode_) || member.bind("textBoxNode", textBoxNode_) ||
           member.bind("textBox", textBoxLabel_) || member.bind("fingerNode", fingerNode_) ||
           member.bind("fingerUp", fingerUp_) || member.bind("fingerDown", fingerDown_) ||
           member.bind("fingerClick", fingerClick_);
}

void TutorialLayer::init(const Description& description, eTutorialsKeys key, const char* textKey) {
    className_ = description.className;
    key_ = key;
    if (engine::Skeleton* guide = addMenuFigure(personageNode_, "tutorial_woman", engine::kCenterAnchor)) {
        guide->setFlipX(description.guideFacesRight);
        guide->setAnimation("idle", true);
    }
    adoptToCurrentResolution();
    if (textKey) setTutorialText(LocalizedString(textKey));
    for (Node* sprite : fingerNode_->getChildren()) sprite->setVisible(false);
    logLayoutLoaded(description.className);
}

void TutorialLayer::adoptToCurrentResolution() {
    const float fit = getContentSize().height / PlatformParams::kDesignSize.height;
    textBoxLabel_->setFontSize(textBoxLabel_->getFontSize() * std::max(fit, kSmallestFontShare));
    scaleToFit(fingerUp_, fingerNode_->getContentSize());
    fingerDown_->setScale(fingerUp_->getScale());
    fingerClick_->setScale(fingerUp_->getScale());
    ignoreAnchorPointForPosition(false);
    setPosition(engine::Director::instance().getWinSize().center());
}

void TutorialLayer::setTutorialText(std::string_view text) {
    textBoxLabel_->setColor(kTextColor);
    textBoxLabel_->setAlignment(engine::TextAlignment::Left);
    textBoxLabel_->setString(text);

    const float fontSize = textBoxLabel_->getFontSize();
    engine::Size box{textBoxLabel_->getContentSize().width + 4 * fontSize,
                     textBoxLabel_->getContentSize().height + 2 * fontSize};
    auto* back = textBoxNode_->getChildByTag<engine::NineSliceSprite>(kTextBackTag);
    if (back) {
        // Never smaller than the back's corners, as this screen draws them.
        setSizeWithPlatformCorners(back, box);
        const float corners = back->getScale();
        const engine::Insets& insets = back->getInsets();
        if (const float least = (insets.left + insets.right) * corners; box.width < least) box.width = least * 1.05f;
        if (const float least = (insets.top + insets.bottom) * corners; box.height < least) box.height = least * 1.05f;
        setSizeWithPlatformCorners(back, box);
        back->setPosition(box.at(back->getAnchorPoint().x, back->getAnchorPoint().y));
    }
    textBoxNode_->setContentSize(box);
    textBoxLabel_->setPosition({1.5f * fontSize, box.height / 2});
}

void TutorialLayer::startAnimations(Node* touchZone) {
    touchZone_ = touchZone;
    fingerClickScale_ = fingerClick_->getScale();
    showFingerUp();

    // Where the target is now, so that the finger follows a target that moves.
    const auto press = [this] {
        fingerNode_->setPosition(
            convertToNodeSpace(touchZone_->convertToWorldSpace(touchZone_->getContentSize().center())));
        showFingerDown();
        showFingerClick();
    };
    const auto lift = [this] {
        hideFingerClick();
        fadeOutFingerDown();
    };
    fingerNode_->runAction(repeatForever(sequence({call(press), delay(0.7f), call(lift), delay(2.5f)})));

    textBoxNode_->setScale(0);
    textBoxNode_->runAction(scaleTo(0.3f, 1));
}

void TutorialLayer::showFingerUp() {
    fingerUp_->setVisible(true);
    fingerDown_->setVisible(false);
    fingerUp_->runAction(fadeIn(0.5f));
}

void TutorialLayer::showFingerDown() {
    fingerUp_->setVisible(false);
    fingerDown_->setVisible(true);
    fingerDown_->setOpacity(255);
}

void TutorialLayer::showFingerClick() {
    fingerClick_->setVisible(true);
    fingerClick_->setScale(0);
    fingerClick_->runAction(scaleTo(0.2f, fingerClickScale_));
}

void TutorialLayer::hideFingerClick() {
    fingerClick_->stopAllActions();
    fingerClick_->setVisible(false);
}

void TutorialLayer::fadeOutFingerDown() {
    fingerDown_->runAction(fadeOut(0.5f));
}

// Only out of sight: while the bubble is open the overlay still blocks what it blocked.
void TutorialLayer::hintShowingBegin() {
    setVisible(false);
}

void TutorialLayer::hintShowingEnd() {
    setVisible(true);
}

void TutorialLayer::removeTutorial() {
    if (parentController_) parentController_->removeTutorialIfNeeded();
}

bool TutorialLayer::onTouchBegan(const engine::Touch& touch) {
    return !letsTouchesThrough_ && !touchZone_->containsWorldPoint(touch.location);
}
