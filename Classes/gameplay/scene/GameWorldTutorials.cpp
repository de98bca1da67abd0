// Which tutorial overlay shows when.

#include "gameplay/scene/GameWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <span>

#include "gameplay/interface/ConditionsLayer.h"
#include "gameplay/interface/GameMenuLayer.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "gameplay/world/GameWorldLayer.h"
#include "metagame/progress/GameProgress.h"
#include "physics/bodies/Beam.h"
#include "physics/objects/ScriptBody.h"
#include "shell/PlatformParams.h"
#include "toolkit/scrolling/ZoomScrollLayer.h"

using enum eTutorialsKeys;

namespace {

constexpr const char* kFirstLevelBeam = "wood_beam_1x14";
constexpr int kBombTutorials = 510;

/// The bomb that each chapter brings: the first teaches it from level 3 on, the others in level 1.
constexpr eTutorialsKeys kNewBombs[kChapterCount] = {PowerfulBomb, ShrapnelBomb, FireBomb,
                                                     VacuumBomb,   FreezeBomb,   LaserBomb};

GameProgress* progress() {
    return GameProgress::sharedProgress();
}

// `points` must not be empty, as minmax needs a first element; both callers pass at least one.
// Points (3, 5) and (1, 9) give the origin (1, 5) and the size 2 by 4.
engine::Rect boundsOf(std::span<const engine::Vec2> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &engine::Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &engine::Vec2::y);
    return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

/// The node's own rectangle, on the screen.
engine::Rect screenRectOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // All four corners, since under a rotated parent any of them can be the outermost one.
    const engine::Vec2 corners[] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                                    node.convertToWorldSpace({0, size.height}),
                                    node.convertToWorldSpace({size.width, size.height})};
    return boundsOf(corners);
}

/// What a lesson may not hide of the world: the building, its bonus boxes and people of every kind.
bool mustShow(const Body& body) {
    if (dynamic_cast<const Beam*>(&body)) return true;
    const auto* object = dynamic_cast<const ScriptBody*>(&body);
    using enum eScriptObjectType;
    return object && std::ranges::count(std::array{BonusBox, Man, Girl, ShieldedGirl}, object->getScriptObjectType());
}

}  // namespace

bool GameWorld::isGuidedFirstLevel() {
    return progress()->isPlaying(0, 1) || progress()->currentPlayingTutorialKey == FirstLevel;
}

/// True when the camera run is to be left out.
bool GameWorld::showTutorialIfNeededAtStart() {
    // A window already up leaves out the camera run, and no lesson is tried under it.
    if (areWindowsInStack()) return true;

    // FirstLevel answers whether its beam was found and the overlay shown, so a failure there
    // doesn't suppress the camera run. The other keys answer true even when showLesson shows
    // nothing, and they are forced, so a lesson seen before comes again.
    if (const eTutorialsKeys key = progress()->currentPlayingTutorialKey; key != None) {
        if (key == FirstLevel) return showTutorialPlacingBombOnBeamNamed(TutorialLayer::getBeamNameForTutorialKey(key));
        showLesson(key, true);
        return true;
    }

    // The first gate that matches the level decides alone. Once its lesson is recorded as seen,
    // the answer is false and the checks below aren't reached. Otherwise the player is given one
    // of the bonus, which has to precede showLesson, as that refuses a button that can't be
    // pressed.
    for (const auto& [bonus, chapter, level] : bonusGateLevels) {
        if (!progress()->isPlaying(chapter, level)) continue;
        const eTutorialsKeys key = TutorialLayer::getTutorialKeyOfBonus(bonus);
        if (progress()->getPlayerParameters()->getTutorialCompletedFlag(key)) return false;
        progress()->getPlayerParameters()->increaseBonusTypeCountForValue(bonus, 1);
        menu_->updateState();  // else the gift's button reads "+", an offer to buy what the player now holds
        showLesson(key, false);
        return true;
    }

    // True even when the beam isn't found; pause and restart are disabled in either case.
    if (progress()->isPlaying(0, 1)) {
        showTutorialPlacingBombOnBeamNamed(kFirstLevelBeam);
        menu_->getPauseButton()->setEnabled(false);
        menu_->getRestartButton()->setEnabled(false);
        return true;
    }
    if (progress()->isPlaying(0, 2)) return showTutorialIfNeeded(ShowHint, conditions_->getSecondStar(false), false);

    // Chapters 1 and up teach in level 1 only, chapter 0 in whichever level gets this far; as the
    // lesson isn't forced, its completed flag stops it from repeating. `chapter` indexes
    // kNewBombs, so it must stay below kChapterCount: chapter 2, level 1 gives FireBomb.
    const int chapter = progress()->currentPlayingChapterNumber;
    return (chapter == 0 || progress()->currentPlayingLevelNumber == 1) && showLesson(kNewBombs[chapter], false);
}

/// Points at the button of the key's bomb or bonus; not at one that is missing or can't be pressed, which would trap
/// the player.
bool GameWorld::showLesson(eTutorialsKeys key, bool force) {
    const TutorialLayer::Lesson lesson = TutorialLayer::lessonOf(key);
    // A lesson without a bomb is about a bonus, so the bonus inventory is opened before its button
    // is looked up.
    if (lesson.bomb == eBombTypes::None) menu_->showBonusInventory();
    auto* button = dynamic_cast<MenuBatchItem*>(
        lesson.bomb != eBombTypes::None ? menu_->getNodeOfBombItem(lesson.bomb)
                                        : menu_->getNodeOfBonusItem(lesson.bonus.value_or(eBonusTypes::Shield)));
    return button && button->isEnabled() && showTutorialIfNeeded(key, button, force);
}

// Answers false for a null name, an unknown beam, or while another overlay shows. The spot is a
// bare node without a parent, put where the beam is on the screen at this moment. It doesn't
// follow the world, which is why the view's control is switched off.
bool GameWorld::showTutorialPlacingBombOnBeamNamed(const char* name) {
    const Beam* beam = name ? world_->findBeamWithName(name) : nullptr;
    if (!beam) return false;
    auto* spot = engine::make<Node>();
    spot->setPosition(world_->convertToWorldSpace(beam->getScreenPosition()));
    view_->setControlIsEnabled(false);  // the finger points at a place on the screen
    return showTutorialBombPlace(spot);
}

void GameWorld::keepTutorialClear(TutorialLayer& overlay) {
    std::vector<engine::Rect> shown;
    const auto screenRectOfBody = [&](const Body& body) {
        // Starting from the body's own position keeps `points` from being empty when no fixture is
        // a polygon. Such a body yields a rectangle of no size, which overlaps nothing.
        std::vector<engine::Vec2> points{
            world_->convertToWorldSpace(PlatformParams::convertToScreen(body.getBody()->GetPosition()))};
        for (const b2Fixture* fixture = body.getBody()->GetFixtureList(); fixture; fixture = fixture->GetNext())
            if (const auto* shape = dynamic_cast<const b2PolygonShape*>(fixture->GetShape()))
                for (int i = 0; i < shape->m_count; ++i)
                    points.push_back(world_->convertToWorldSpace(
                        PlatformParams::convertToScreen(body.getBody()->GetWorldPoint(shape->m_vertices[i]))));
        return boundsOf(points);
    };
    for (const auto& beam : world_->getBeamsArray()) shown.push_back(screenRectOfBody(*beam));
    for (const auto& body : world_->getOtherBodiesArray())
        if (mustShow(*body)) shown.push_back(screenRectOfBody(*body));
    // The level's controls, and what the overlay points at.
    const engine::Node* controls[] = {menu_->getExplodeButtonItem(),  menu_->getPauseButton(),
                                      menu_->getRestartButton(),      menu_->getBombsInventoryBack(),
                                      menu_->getBonusInventoryBack(), conditions_->getFirstStar(false)->getParent(),
                                      overlay.getTouchZoneNode()};
    for (const engine::Node* node : controls)
        if (node && node->isVisible()) shown.push_back(screenRectOf(*node));
    // The bomb strip lies along the ground's front edge: the guide stands on whichever is higher.
    float ground = world_->convertToWorldSpace(PlatformParams::convertToScreen({0, 0})).y;
    // With the ground at 40 and the strip's top at 90, her feet go by 90. The strip is among
    // `shown` too, so any lower place over it would count as covering it.
    if (const engine::Node* strip = menu_->getBombsInventoryBack(); strip && strip->isVisible())
        ground = std::max(ground, screenRectOf(*strip).top());
    overlay.keepClearOf(shown, ground);
}

void GameWorld::removeTutorialOfTypes(int mask) {
    if (getShowingTutorial() && getShowingTutorial()->isOneOfTutorialTypes(mask)) removeTutorialIfNeeded();
}

void GameWorld::showTutorialOnBombTypeChangedIfNeeded() {
    if (!getShowingTutorial()) return;
    if (progress()->currentPlayingLevelNumber == 1)
        removeTutorialOfTypes(kBombTutorials);
    else
        removeTutorialIfNeeded();
    // Removing an overlay may bring on one that waited, so what shows is asked again before the
    // placing overlay is tried.
    if (progress()->isTutorialLevel() && !getShowingTutorial())
        showTutorialPlacingBombOnBeamNamed(
            TutorialLayer::getBeamNameForTutorialKey(progress()->currentPlayingTutorialKey));
}

void GameWorld::showTutorialOnBombsChangedIfNeeded() {
    // Taken before any removal, because the last branch needs to know that an overlay was up.
    const bool guidedOnMap = progress()->isPlaying(0, 1) && getShowingTutorial();
    if (!progress()->isTutorialLevel() && !guidedOnMap) return;

    const bool placed = bombsPlacedOnBeamsCount() > 0;
    // No bomb placed and the placing overlay already up: it stays, rather than being removed and
    // built anew.
    if (guidedOnMap && !placed && dynamic_cast<PlaceBombTutorialLayer*>(getShowingTutorial())) return;
    removeTutorialIfNeeded();
    // With a bomb down, the explode button is next. If the last bomb was taken back while that
    // overlay showed, the map's first level goes back to pointing at the beam.
    if (placed && isGuidedFirstLevel())
        showTutorialBombExplode(menu_->getExplodeButtonItem());
    else if (guidedOnMap)
        showTutorialPlacingBombOnBeamNamed(kFirstLevelBeam);
}

void GameWorld::starPressed(int) {
    if (getShowingTutorial() && getShowingTutorial()->getTutorialKey() == ShowHint) removeTutorialIfNeeded();
}
