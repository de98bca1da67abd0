/*
 * Gives layout-based windows their shared setup, texts, title and closing. While a layout is read,
 * members and button actions are bound by name; onNodeLoaded() then scales and fills the window,
 * and wasRead() starts its looping timeline if there is one. OK, close and the back key all go
 * through finish(), which runs the matching selector before close() tells the manager and takes
 * the window off the screen.
 */
#include "toolkit/windows/WindowLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/Log.h"
#include "shell/PlatformParams.h"
#include "skeleton/Skeleton.h"
#include "toolkit/layout/MultiResolutionScaling.h"
#include "toolkit/menus/MenuBatchItem.h"
#include "toolkit/windows/WindowsManagerLayer.h"

void logLayoutLoaded(const char* className) {
    engine::log("%s is Loaded from cbb", className);
}

WindowLayer::WindowLayer() {
    setTouchMode(engine::TouchMode::OneByOne);
}

WindowLayer::~WindowLayer() = default;

engine::Size WindowLayer::windowSize() {
    return PlatformParams::CURRENT_WINDOWS_ACTIVE_SIZE();
}

void WindowLayer::wasRead(const char* className, engine::Timelines* timelines) {
    className_ = className;
    logLayoutLoaded(loadedLogName());
    // A layout needn't have this timeline, but the timelines pointer itself is used unchecked and
    // must not be null.
    if (timelines->has("Loop")) timelines->run("Loop");
}

bool WindowLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    // Every member is optional, so code that uses one directly has to test it first, as the
    // methods below do.
    return member.bindOptional("personageNode", personageNode_) || member.bindOptional("titleBack", titleBack_) ||
           member.bindOptional("titleLabel", titleLabel_) || member.bindOptional("TitleValue", titleValueLabel_) ||
           member.bindOptional("textBoxSprite", textBoxSprite_) || member.bindOptional("textBox", textBoxLabel_) ||
           member.bindOptional("okTitle", okTitle_) || member.bindOptional("okButton", okButtonItem_) ||
           member.bindOptional("closeButtonItem", closeButtonItem_) ||
           member.bindOptional("youHaveLabel", youHaveLabel_) || member.bindOptional("youNeedLabel", youNeedLabel_);
}

engine::Selector WindowLayer::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "closeWindow") return selectorOf(this, &WindowLayer::closeWindow);
    if (name == "okAction") return selectorOf(this, &WindowLayer::okAction);
    // An unknown name gives an empty selector.
    return {};
}

void WindowLayer::onNodeLoaded() {
    MultiResolutionScaling::applyWindowScale(this, windowSize().width);
    if (personageNode_) initSpineAnimation();
    setLocalizedText(okTitle_, "OK_BUTTON_TITLE");
    fillWithLocalizedString();
    if (textBoxLabel_) textBoxLabel_->setColor(kTextColor);
    // Comes last, so it finds the scale, the common texts and the text colour already set.
    updateWindow();
}

void WindowLayer::fillWithLocalizedString() {
    setLocalizedText(youHaveLabel_, "YOU_HAVE_WINDOW_TEXT");
    setLocalizedText(youNeedLabel_, "YOU_NEED_WINDOW_TEXT");
}

void WindowLayer::setTitle(std::string_view key) {
    setLocalizedText(titleLabel_, key);
    // The text has to be set first, since the back is fitted to the label's new size.
    if (titleLabel_ && titleBack_) adoptTitleBackToTitleString();
}

void WindowLayer::adoptTitleBackToTitleString() {
    const engine::Size title = titleLabel_->getContentSize() * titleLabel_->getScale();
    // Leaves one title height free on each side, but never goes below five heights. A title of 200
    // by 40 gets 280; one of 60 by 40 would get 140 and is raised to 200.
    const float width = std::max(title.width + 2 * title.height, 5 * title.height);
    // The width is meant as it appears, so the back's own scale is divided out: 280 at scale 2 is
    // a content width of 140.
    titleBack_->setContentSize({width / titleBack_->getScale(), titleBack_->getContentSize().height});
}

engine::Skeleton* WindowLayer::initSpineAnimationWithName(std::string_view skeleton, std::string_view animation) {
    engine::Skeleton* figure = addMenuFigure(personageNode_, skeleton, {0.5f, 0});
    // The figure can be null, and callers then get null too.
    if (figure) figure->setAnimation(animation, true);
    return figure;
}

void WindowLayer::animatedApperacne() {
    using namespace engine::actions;
    setScale(0);
    // The pop overshoots to 1.1 and settles at 1 after 0.3 seconds in all.
    runAction(sequence({scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)}));
}

void WindowLayer::okAction() {
    finish(okSelector_);
}

void WindowLayer::closeWindow() {
    finish(closeSelector_);
}

bool WindowLayer::keyBackClicked() {
    // The back key counts as closing, not as OK, so closeSelector_ runs.
    closeWindow();
    return true;
}

void WindowLayer::finish(const WindowSelector& selector) {
    // A press that comes after closing must not run a selector again.
    if (closed_) return;
    // Without a manager the selector is skipped, yet the window still closes.
    if (manager_ && selector) selector(this);
    close();
}

void WindowLayer::close() {
    if (std::exchange(closed_, true)) return;  // a second close must not tell the manager again
    // The manager is told while the window is still in the scene, since the removal below may
    // destroy it. With a shadow, the shadow is removed and takes the window inside it along.
    if (manager_) manager_->windowClosed(this);
    (shadow_ ? shadow_ : this)->removeFromParent();
}
