/*
 * Builds a hint bubble whose arrow tip lands on a given point of the screen, and takes it away
 * again. showHint makes the layer through createWithTypeAndPosition, which looks the text up
 * first, so nothing is built for a type without one. The constructor does the whole layout: it
 * measures the text, picks the edge for the arrow by where the point lies, and shifts the bubble
 * so that the tip meets the point. The timer, a touch and the outside notification all end in
 * removeHint, which posts the counterpart of the notification that showHint sends.
 */
#include "gameplay/interface/HintLayer.h"

#include <algorithm>

#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/LocalizedString.h"
#include "shell/Notifications.h"
#include "shell/PlatformParams.h"
#include "toolkit/Widgets.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kTouchPriority = -32766;
constexpr int kHintZ = 500;
constexpr float kSeconds = 2;
// Counted in chars of the string, not in letters; text beyond this length makes the bubble taller
// instead of wider.
constexpr std::size_t kLongestLine = 35;

constexpr std::pair<eHints_types, const char*> kTextKeys[] = {
    {eHints_types::Ruler, "STAR_HINT_RULER"},
    {eHints_types::Bonus, "STAR_HINT_BONUS"},
    {eHints_types::HumanAlive, "STAR_HINT_HUMAN_ALIVE"},
    {eHints_types::HumanKill, "STAR_HINT_HUMAN_KILL"},
    {eHints_types::MiserDefault, "STAR_HINT_MISER_DEFAULT"},
    {eHints_types::MiserPowerful, "STAR_HINT_MISER_POWERFULL"},
    {eHints_types::MiserFire, "STAR_HINT_MISER_NAPALM"},
    {eHints_types::MiserFreeze, "STAR_HINT_MISER_FREEZE"},
    {eHints_types::MiserVacuum, "STAR_HINT_MISER_VACUUM"},
    {eHints_types::MiserShrapnel, "STAR_HINT_MISER_SHRAPNEL"},
    {eHints_types::Energy, "PLAYER_PARAMETERS_HINT_ENERGY"},
    {eHints_types::Diamonds, "PLAYER_PARAMETERS_HINT_DIAMONDS"},
};

/// The edge of the bubble that carries the arrow.
enum class eHintBubbleArrowType { Bottom, Top, Right, Left };
using enum eHintBubbleArrowType;

// How the single arrow picture is placed on an edge: the anchor is the spot of the picture that is
// laid on the tip, and the rest reaches back into the bubble.
struct ArrowPose {
    Vec2 anchor;
    float rotation;
    /// How much of the arrow's height sticks out of the bubble.
    float overhang;
};

/// In the order of the edges.
constexpr ArrowPose kArrowPoses[] = {
    {{0.3f, 0}, 0, 0.56f}, {{0.3f, 1}, 0, 0.87f}, {{0.3f, 1}, 90, 0.6f}, {{0.6f, 1}, -90, 0.78f}};

// The art is shrunk on small screens but never enlarged: a platform scale of 0.5 gives 0.5, a
// scale of 2 gives 1.
float artScale() {
    return std::min(PlatformParams::PLATFORM_Scale(), 1.0f);
}

// Height is tested before width, so a point in a corner gets Top or Bottom. On a screen of 1000 by
// 600, (900, 500) gives Top, (900, 300) gives Right, and the centre falls through to Bottom, which
// puts the bubble above the point.
eHintBubbleArrowType determineArrowTypeInPosition(Vec2 point, Size screen) {
    if (point.y > 0.8f * screen.height) return Top;
    if (point.y < 0.2f * screen.height) return Bottom;
    if (point.x < 0.3f * screen.width) return Left;
    return point.x > 0.7f * screen.width ? Right : Bottom;
}

engine::Sprite* createArrowSpriteWithArrowType(eHintBubbleArrowType edge) {
    auto* arrow = engine::make<engine::Sprite>("dialog_text_field_hint_arrow.png");
    arrow->setFlipY(edge == Bottom);
    arrow->setFlipX(edge == Left);
    arrow->setRotation(kArrowPoses[toInt(edge)].rotation);
    arrow->setScale(artScale());
    return arrow;
}

engine::NineSliceSprite* createBackSprite() {
    auto* back = engine::make<engine::NineSliceSprite>("dialog_text_field_hint_back.png");
    const auto [width, height] = back->getOriginalSize();
    const auto whole = [](float points) { return static_cast<float>(std::max(static_cast<int>(points), 0)); };
    // Opposite insets add up to one point less than the picture, so only a sliver in the middle
    // stretches: a picture of 40 by 50 gets 19 + 20 across and 19 + 30 along its height.
    back->setInsets({whole(0.5f * width - 1), whole(0.4f * height - 1), whole(0.5f * width), whole(0.6f * height)});
    return back;
}

Node* createContentNodeWithParams(std::string_view text, float width, float fontSize, float margin) {
    engine::TtfLabel* label = makeTextLabel(text, fontSize);
    // Two characters give a width of one font size, less than the two margins of 0.7 each, hence
    // the floor at 0.
    label->setDimensions({std::max(width - 2 * margin, 0.0f), 0});
    engine::NineSliceSprite* back = createBackSprite();
    // The height follows the wrapped text, but never drops below that of the scaled background
    // picture.
    const Size size{width,
                    std::max(2 * margin + label->getContentSize().height, artScale() * back->getOriginalSize().height)};
    setSizeWithPlatformCorners(back, size);

    auto* content = engine::make<Node>();
    content->setContentSize(size);
    addAt(content, back, {}, {});
    addAt(content, label, size.center(), {0.5f, 0.4f});
    return content;
}

/// As far along the bubble's edge as the point is along the screen, but clear of the corners. A bubble too short to
/// keep both corners clear has no such place, and gets the arrow in its middle.
float arrowPlace(float share, float length, float clearance) {
    // With length 200 and clearance 30, a share of 0.05 gives 10 and is moved to 30, while 0.5
    // stays at 100. The length test also keeps std::clamp from getting a lower bound above its
    // upper one, which is undefined.
    return length > 2 * clearance ? std::clamp(share * length, clearance, length - clearance) : length / 2;
}

}  // namespace

void HintLayer::showHint(eHints_types type, Vec2 point) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    HintLayer* hint = scene ? createWithTypeAndPosition(type, point) : nullptr;
    // Leaving here keeps the hint unrecorded and sends no notification, so listeners never see a
    // beginning without a hint.
    if (!hint) return;

    scene->addChild(hint, kHintZ);
    hint->setTouchPriority(kTouchPriority);
    engine::postNotification(notifications::kHintShowingBegin);
    GameProgress::sharedProgress()->getPlayerParameters()->setHintShowedFlag(type);
}

HintLayer* HintLayer::createWithTypeAndPosition(eHints_types type, Vec2 point) {
    const std::optional<std::string> text = hintText(type);
    return text ? engine::make<HintLayer>(*text, point) : nullptr;
}

std::optional<std::string> HintLayer::hintText(eHints_types type) {
    const auto* row = std::ranges::find(kTextKeys, type, &std::pair<eHints_types, const char*>::first);
    if (row == std::end(kTextKeys)) return std::nullopt;
    return LocalizedString(row->second);
}

HintLayer::HintLayer(std::string_view text, Vec2 point)
    : shouldBeRemoved_(notifications::kHintShouldBeRemoved, this, [this](const engine::Dictionary&) { removeHint(); }) {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    scheduleOnce(
        "close", [this] { removeHint(); }, kSeconds);

    const Size screen = getContentSize();
    const float fontSize = 0.04f * screen.height;
    // Takes a character as half a font size wide. On a screen 600 high the font is 24, so 20
    // characters give 240, and 35 or more give 420.
    const float width = static_cast<float>(std::min(text.size(), kLongestLine)) * fontSize / 2;
    Node* content = createContentNodeWithParams(text, width, fontSize, 0.7f * fontSize);

    const eHintBubbleArrowType edge = determineArrowTypeInPosition(point, screen);
    const ArrowPose& pose = kArrowPoses[toInt(edge)];
    engine::Sprite* arrow = createArrowSpriteWithArrowType(edge);
    // The overhang runs along the arrow's height, which lies sideways on the Left and Right edges
    // once the sprite is rotated; that is why it is added to the width there.
    const float overhang = pose.overhang * arrow->getContentSize().height * arrow->getScale();
    const float clearance = 1.7f * arrow->getContentSize().width;

    Size size = content->getContentSize();
    Vec2 tip;
    if (edge == Top || edge == Bottom) {
        size.height += overhang;
        tip = {arrowPlace(point.x / screen.width, size.width, clearance), edge == Top ? size.height : 0};
    } else {
        size.width += overhang;
        tip = {edge == Right ? size.width : 0, arrowPlace(point.y / screen.height, size.height, clearance)};
    }

    // The tip is in the bubble's own coordinates, so subtracting it puts the tip on the point.
    // With the point at (500, 300) and the tip at (120, 0), the bubble starts at (380, 300).
    Node* bubble = addAt(this, engine::make<Node>(), point - tip, {});
    // On the Left and Bottom edges the arrow takes up the low side, so the content moves over by
    // the overhang; on the other two the extra room lies beyond it.
    addAt(bubble, content, {edge == Left ? overhang : 0, edge == Bottom ? overhang : 0}, {});
    addAt(bubble, arrow, tip, pose.anchor, 10);
}

bool HintLayer::onTouchBegan(const engine::Touch&) {
    removeHint();
    return true;
}

void HintLayer::removeHint() {
    // Posted before the removal, which may free this layer; nothing that uses the layer may follow
    // removeFromParent.
    engine::postNotification(notifications::kHintShowingEnd);
    removeFromParent();
}
