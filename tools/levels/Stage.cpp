/*
 * Plays a level in the game's real scene. One constructor lays the level's document over the
 * game's assets and starts it through the director, and the other lets the caller start it. Both
 * end in awaitLevel(), which finds the new scene and hands its world and rules to the Table. From
 * then on the Table keeps the time and calls the overrides here, which turn each move into
 * touches.
 */
#include "levels/Stage.h"

#include "assetbuilder/levels/Script.h"
#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "gameplay/world/GameWorldLayer.h"
#include "levels/Resources.h"
#include "metagame/progress/GameProgress.h"
#include "physics/bodies/Beam.h"
#include "platform/Host.h"
#include "playtest/ClearView.h"
#include "playtest/SceneSearch.h"
#include "scene/Director.h"
#include "shell/GameApplication.h"
#include "shell/PlatformParams.h"

namespace levels {

namespace {

/// The rules judge for ten seconds at most, and offer the finish button four seconds later.
constexpr float kVerdictSeconds = 16;

void start(LevelId id) {
    GameDirector* director = GameDirector::sharedDirector();
    if (id.isTutorial()) {
        director->startTutorialLevel(TutorialTables::kLessons[id.number - 1].key);
        return;
    }
    // Or a lesson would make the player spend a bonus.
    GameProgress* progress = GameProgress::sharedProgress();
    for (const TutorialTables::Lesson& lesson : TutorialTables::kLessons)
        progress->getPlayerParameters()->setTutorialCompletedFlag(lesson.key);
    progress->getPlayerParameters()->setTutorialCompletedFlag(eTutorialsKeys::ShowHint);
    progress->currentPlayingChapterNumber = id.chapter;
    director->startLevelNumberedForEnergy(id.chapter, id.number, 0);
}

}  // namespace

Stage::Stage(playtest::Driver& driver, const Level& level) : Table(driver, level) {
    // Lives until the constructor ends, so the document is there while the resources load and the
    // level starts.
    const playtest::TemporaryFolder overlay;
    overlay.write(level.id.assetPath(), levelDocument(level));
    engine::host().overlayDirectory = overlay.path();
    loadResourcesFor(level.id);
    GameApplication::prepareLayouts();
    start(level.id);
    awaitLevel(nullptr);
}

Stage::Stage(playtest::Driver& driver, const Level& level, const std::function<void()>& enter) : Table(driver, level) {
    // Holding on to the old scene keeps its address from being used again, so the new one can't be
    // mistaken for it.
    const engine::Retained previous(playtest::findVisible<GameWorld>());
    enter();
    awaitLevel(previous);
}

void Stage::awaitLevel(const GameWorld* previous) {
    const GameWorld* scene = nullptr;
    // Sets `scene` as it polls, so the last successful poll leaves the new scene there. Without a
    // previous scene, any visible one will do.
    const auto hasStarted = [&] { return (scene = playtest::findVisible<GameWorld>()) && scene != previous; };
    if (!driver_.waitUntil(hasStarted, 3)) throw playtest::Failure("it doesn't start");
    sitDown(scene->getGameWorldLayer(), scene->getLevelController());
}

void Stage::requireClearView() const {
    const engine::Size screen = engine::Director::instance().getWinSize();
    for (const Beam* beam : world_->getBeamsArray()) {
        const b2AABB box = beam->getBoundingBox();
        const engine::Vec2 low = toScreen(box.lowerBound), high = toScreen(box.upperBound);
        // An object ID is the index of the part plus one, which leads back to the line in the
        // source that the error names.
        if (low.x < 0 || high.x > screen.width || high.y > screen.height)
            throw LineError(level_.parts[beam->getObjectID() - 1].line,
                            beam->getSpriteFrameName() + " is off the screen");
    }
    const std::vector<playtest::Covered> covered = playtest::whatLiesUnderTheControls();
    if (!covered.empty())
        throw LineError(level_.parts[covered.front().body->getObjectID() - 1].line,
                        covered.front().body->getSpriteFrameName() + " is under the " + covered.front().control);
}

// The first tap picks the kind in the menu, and the second puts a bomb of that kind at the point.
void Stage::placeBomb(eBombTypes kind, b2Vec2 point) {
    driver_.tap(engine::format("selectedBombMenu#%d", toInt(kind)));
    driver_.tap(toScreen(point));
}

void Stage::useBonus(eBonusTypes bonus) {
    driver_.tap(engine::format("bonusInventoryMenu#%d", toInt(bonus)));
}

// Within one frame, so that it happens on the very tick.
void Stage::setOff() {
    const engine::Node* button = playtest::findNode("explodeButton");
    if (!button) throw playtest::Failure("there is no explode button");
    engine::Director::instance().touchDown(0, playtest::centerOf(*button));
    engine::Director::instance().touchUp(0, playtest::centerOf(*button));
}

void Stage::awaitVerdict() {
    // Running out of time is no error here. The outcome is then read as things stand, with no
    // stars.
    driver_.waitUntil([this] { return rules_->getLevelFinishedFlag(); }, kVerdictSeconds);
}

engine::Vec2 Stage::toScreen(b2Vec2 point) const {
    // First from physics to the layer's own coordinates, then through the layer's transform, so
    // that a moved or scaled world is tapped in the right place.
    return world_->convertToWorldSpace(PlatformParams::convertToScreen(point));
}

}  // namespace levels
