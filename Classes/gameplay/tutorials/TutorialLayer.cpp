/*
 * Builds the tutorial overlays from their layouts, plays the pointing finger and finds room for
 * the guide and her words. Each createFromCCB goes through `read`, which loads the layout and then
 * runs `init`. After that TutorialController calls startAnimations with the target, adds the
 * overlay to the stage and has the scene call keepClearOf. There the words are placed first and
 * the guide second; both searches judge places with `covered` in screen points and convert the
 * chosen one back to the overlay's own. While the overlay shows, onTouchBegan decides which
 * touches it keeps.
 */
#include "gameplay/tutorials/TutorialLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "actions/Actions.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "skeleton/Skeleton.h"
#include "toolkit/windows/WindowLayer.h"
#include "ui/NineSliceSprite.h"
#include "ui/TtfLabel.h"

using engine::Vec2;
using namespace engine::actions;

namespace {

constexpr int kTouchPriority = engine::kMenuTouchPriority - 1;
constexpr int kTextBackTag = 10;
constexpr float kSmallestFontShare = 0.7f;

// Where the guide and her words may go: places tried across the screen and down it, the guide's sizes from her own
// down, and the words' widths from the widest, in shares of the layout's.
constexpr int kPlaces = 48;
constexpr float kGuideScales[] = {1, 0.85f, 0.7f, 0.55f, 0.4f};
// Must run from wide to narrow: placeWords drops repeated widths by comparing neighbours and takes
// the last shape for the narrowest.
constexpr float kWordWidths[] = {2.4f, 2, 1.7f, 1.45f, 1.25f, 1.1f, 1};
constexpr float kScreenMargin = 0.01f;            // of the screen's height
constexpr float kGuideRoom = 0.06f;               // of her size
constexpr float kUpperPart = 0.4f;                // of the screen's height: where the words stand best
constexpr const char* kTextFont = "Domkrat.ttf";  // the layouts' font for the words

float overlap(const engine::Rect& a, const engine::Rect& b) {
    // Spans of 0 to 10 and 8 to 20 across, and of 0 to 5 and 3 to 9 up, share 2 by 2, which makes
    // 4. Rectangles that only touch share 0.
    const float width = std::min(a.right(), b.right()) - std::max(a.origin.x, b.origin.x);
    const float height = std::min(a.top(), b.top()) - std::max(a.origin.y, b.origin.y);
    return width > 0 && height > 0 ? width * height : 0;
}

/// How much of what must show the place covers; off the screen counts as covering everything.
float covered(const engine::Rect& place, std::span<const engine::Rect> shown) {
    const engine::Size screen = engine::Director::instance().getWinSize();
    const float margin = kScreenMargin * screen.height;
    const bool onScreen = place.origin.x >= margin && place.right() <= screen.width - margin &&
                          place.origin.y >= margin && place.top() <= screen.height - margin;
    // Infinity is above 0 for placeGuide and never below `least` for placeWords, so neither picks
    // a place off the screen.
    if (!onScreen) return std::numeric_limits<float>::infinity();
    float area = 0;
    // Where two of the rectangles overlap each other, the shared part counts twice: the sum ranks
    // places and isn't an exact area.
    for (const engine::Rect& rect : shown) area += overlap(place, rect);
    return area;
}

/// Offsets from a start, nearest first: 0, +step, -step, +2 step, …
float nth(int n, float step) {
    // The integer division pairs the offsets: n = 3 gives +2 steps, n = 4 gives -2 steps, and n =
    // 0 stays at the start.
    return static_cast<float>((n + 1) / 2) * step * (n % 2 ? 1.0f : -1.0f);
}

}  // namespace

template <class T>
T* TutorialLayer::read(const Description& description, eTutorialsKeys key, const char* textKey) {
    const engine::Size parent = description.fillsScreen ? engine::Director::instance().getWinSize()
                                                        : PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE();
    T* overlay = readLayoutOfClass<T>(description.className, description.layoutFile, parent).root;
    // A null root skips `init` and is passed on to the caller; TutorialController::showTutorial
    // answers false to it.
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
    // Before the text is set, because setTutorialText measures the box by the font size chosen
    // here.
    adoptToCurrentResolution();
    if (textKey) setTutorialText(LocalizedString(textKey));
    for (Node* sprite : fingerNode_->getChildren()) sprite->setVisible(false);
    logLayoutLoaded(description.className);
}

void TutorialLayer::adoptToCurrentResolution() {
    const float fit = getContentSize().height / PlatformParams::kDesignSize.height;
    // The words shrink less than the layout: at half the design height the font keeps 0.7 of its
    // size, while at 1.2 times the height it grows by 1.2.
    textBoxLabel_->setFontSize(textBoxLabel_->getFontSize() * std::max(fit, kSmallestFontShare));
    scaleToFit(fingerUp_, fingerNode_->getContentSize());
    fingerDown_->setScale(fingerUp_->getScale());
    fingerClick_->setScale(fingerUp_->getScale());
    ignoreAnchorPointForPosition(false);
    setPosition(engine::Director::instance().getWinSize().center());
}

// Sizes the box from the label's current font and dimensions, so it can be called again for each
// width that placeWords tries. With a font of 20 and words of 300 by 60, the box starts as 380 by
// 100 and the label stands at (30, 50).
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
        // The scale is read after a first sizing, and the back is sized again once the box has
        // grown. Insets of 40 and 40 at scale 1 need 80: a box 70 wide becomes 84, one of 80
        // stays.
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

void TutorialLayer::keepClearOf(std::span<const engine::Rect> shown, float ground) {
    // The words first: the guide finds room more easily, as she may stand smaller.
    std::vector<engine::Rect> clear(shown.begin(), shown.end());
    // If no place was found, the rectangle is empty and takes no room from the guide.
    clear.push_back(placeWords(shown));
    placeGuide(clear, ground);
}

// Tries each size across the whole width before a smaller one, so she stands far from home rather
// than shrink. When nothing is free she keeps the layout's position and scale.
void TutorialLayer::placeGuide(std::span<const engine::Rect> shown, float ground) {
    const auto figures = personageNode_->getChildrenOfType<engine::Skeleton>();
    if (figures.empty()) return;
    // With room for her arms, which move as she breathes and waves.
    engine::Rect drawn = figures.front()->boundingBox();
    drawn = {drawn.origin - Vec2{kGuideRoom * drawn.size.width, 0},
             {drawn.size.width * (1 + 2 * kGuideRoom), drawn.size.height * (1 + kGuideRoom)}};
    const Vec2 anchor{personageNode_->getAnchorPoint().x * personageNode_->getContentSize().width,
                      personageNode_->getAnchorPoint().y * personageNode_->getContentSize().height};
    const Vec2 onScreen = convertToWorldSpace({0, 0});  // the overlay is only moved
    const auto rectAt = [&](Vec2 position, float scale) {
        // Scaling works about the anchor, so the distance from it shrinks: with the anchor at 50,
        // a left edge at 4, scale 0.5 and position 200, the left edge lands 177 from the overlay's
        // origin.
        const Vec2 low = onScreen + position + (drawn.origin - anchor) * scale;
        return engine::Rect{low, drawn.size * scale};
    };
    const Vec2 home = personageNode_->getPosition();
    const float step = engine::Director::instance().getWinSize().width / kPlaces;
    for (const float scale : kGuideScales) {
        // Her feet on the ground, a point above what lies along it.
        const float y = ground + 1 - onScreen.y - (drawn.origin.y - anchor.y) * scale;
        for (int n = 0; n <= 2 * kPlaces; ++n) {
            const Vec2 position{home.x + nth(n, step), y};
            if (covered(rectAt(position, scale), shown) > 0) continue;
            personageNode_->setPosition(position);
            personageNode_->setScale(scale);
            return;
        }
    }
}

// Works from content sizes and not from the node's scale, which startAnimations has just set to 0
// for the pop-up.
engine::Rect TutorialLayer::placeWords(std::span<const engine::Rect> shown) {
    const std::string text = textBoxLabel_->getString();
    const float width = textBoxLabel_->getContentSize().width;
    const Vec2 home = textBoxNode_->getPosition();
    const engine::Size screen = engine::Director::instance().getWinSize();
    const Vec2 onScreen = convertToWorldSpace({0, 0});
    const Vec2 anchor = textBoxNode_->getAnchorPoint();
    // Lines break between words only.
    float longestWord = 0;
    for (const auto word : std::views::split(std::string_view(text), ' '))
        longestWord = std::max(longestWord, engine::TtfLabel(std::string_view(word.begin(), word.end()), kTextFont,
                                                             textBoxLabel_->getFontSize())
                                                .getContentSize()
                                                .width);
    struct Shape {
        float width;
        engine::Size box;
    };
    std::vector<Shape> shapes;
    for (const float share : kWordWidths) {
        // With a layout width of 200 and a longest word of 229.3, the share 1.25 gives 250, 1.1 is
        // raised to 230, and 1 comes to 230 as well and is skipped.
        const float shaped = std::max(width * share, std::ceil(longestWord));
        if (!shapes.empty() && shapes.back().width == shaped) continue;
        textBoxLabel_->setDimensions({shaped, 0});
        setTutorialText(text);
        shapes.push_back({shaped, textBoxNode_->getContentSize()});
    }
    // In the upper part of the screen first, and only then lower: there the widest that finds room, as high as it
    // can, and nearest to where the layout puts it. Where every place covers something, the one that covers least.
    const float step = screen.height / kPlaces, margin = kScreenMargin * screen.height;
    const float homeLeft = onScreen.x + home.x - anchor.x * shapes.back().box.width;
    // Points into `shapes`, which must not grow from here on.
    std::optional<std::pair<const Shape*, engine::Rect>> best;
    float least = std::numeric_limits<float>::infinity();
    // The second pass goes over the upper places again and adds the lower ones. `least` carries
    // over, so a lower place is taken only if it covers strictly less.
    for (const float lowest : {kUpperPart * screen.height, 0.0f}) {
        for (const Shape& shape : shapes) {
            for (int down = 0; down < kPlaces && least > 0; ++down) {
                const float bottom = screen.height - margin - static_cast<float>(down) * step - shape.box.height;
                if (bottom < lowest) break;
                // Against either side of the screen, then across it.
                for (int n = -2; n <= 4 * kPlaces && least > 0; ++n) {
                    const float left = n == -2   ? margin
                                       : n == -1 ? screen.width - margin - shape.box.width
                                                 : homeLeft + nth(n, screen.width / (2 * kPlaces));
                    const engine::Rect place{{left, bottom}, shape.box};
                    // Strictly less, so among equals the earliest tried wins: the order of the
                    // loops is the order of preference.
                    if (const float area = covered(place, shown); area < least) {
                        least = area;
                        best = {&shape, place};
                    }
                }
            }
            if (least == 0) break;
        }
        if (least == 0) break;
    }
    // Reached when the box fits nowhere on the screen in any shape; the words then keep the
    // layout's position and the narrowest shape, which was tried last.
    if (!best) return {};
    textBoxLabel_->setDimensions({best->first->width, 0});
    setTutorialText(text);
    textBoxNode_->setPosition(best->second.origin - onScreen +
                              Vec2{anchor.x * best->first->box.width, anchor.y * best->first->box.height});
    return best->second;
}

// Meant to run once per overlay: the click's scale is read here, and a later read could catch it
// at 0 or half grown.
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
    // One round takes 3.2 seconds: pressed for 0.7, then lifted, with the finger faded out after
    // the first 0.5 of the 2.5 that follow.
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
    // The fade of the previous round left it transparent.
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
    // The controller lets go of the overlay during this call, so nothing here may use its members
    // afterwards.
    if (parentController_) parentController_->removeTutorialIfNeeded();
}

// True keeps the touch. One on the target is let through, so that the button being taught can be
// pressed; one elsewhere is kept, unless the overlay lets all of them pass. The target has to be
// set by then, which showTutorial sees to by calling startAnimations before it adds the overlay to
// the stage.
bool TutorialLayer::onTouchBegan(const engine::Touch& touch) {
    return !letsTouchesThrough_ && !touchZone_->containsWorldPoint(touch.location);
}
