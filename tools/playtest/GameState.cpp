/*
 * Takes a snapshot of the game as a dictionary and turns single entries of it into text that a
 * script can compare. What is on screen is found by searching the visible scene, while the
 * player's counts come from the shared progress. The part on the level is added only while one is
 * visible, so its keys have values only then. Nothing is kept between calls: a lookup by key
 * builds the whole state anew.
 */
#include "playtest/GameState.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Text.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "gameplay/world/GameWorldLayer.h"
#include "metagame/map/MapScene.h"
#include "metagame/menu/MainMenuScene.h"
#include "metagame/progress/GameProgress.h"
#include "physics/bodies/Beam.h"
#include "playtest/Driver.h"
#include "playtest/SceneSearch.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"
#include "toolkit/windows/AlertWindowLayer.h"

using engine::Dictionary;

namespace playtest {
namespace {

// A transition is tested first, so a level or map that is still coming in or going out is not
// reported yet. "loading" is what is left when none of the searches finds its scene.
const char* sceneName() {
    if (engine::Director::instance().isInTransition()) return "transition";
    if (runningLevel()) return "level";
    if (findVisible<MapScene>()) return "map";
    return findVisible<MainMenuScene>() ? "menu" : "loading";
}

template <class T>
std::string classNameOfVisible() {
    const T* node = findVisible<T>();
    return node ? node->getClassName() : "none";
}

Dictionary levelState(const GameWorld& level) {
    const LevelController& rules = *level.getLevelController();
    const GameWorldLayer& world = *level.getGameWorldLayer();
    // The array can still hold destroyed beams, so its size alone could be too high.
    const auto standing =
        std::ranges::count_if(world.getBeamsArray(), [](const Beam* beam) { return !beam->getIsDestroyed(); });
    return {{"number", GameProgress::sharedProgress()->currentPlayingLevelNumber},
            {"height", static_cast<double>(rules.getCurrentHeight())},
            {"target", static_cast<double>(rules.getSuccessHeight())},
            {"beams", static_cast<int>(standing)},
            {"placed", static_cast<int>(world.getBombsArray().size())},
            {"score", rules.getScoresInGameWorld()},
            {"paused", world.getPause()},
            {"finished", rules.getLevelFinishedFlag()}};
}

}  // namespace

// The caller doesn't own the level. Ask again after stepping frames, since the scene may have
// changed.
GameWorld* runningLevel() {
    return findVisible<GameWorld>();
}

// Goes by way of the world layer's current transform, so the answer holds only until that layer
// moves or is scaled.
engine::Vec2 worldToScreen(engine::Vec2 point) {
    const GameWorld* level = runningLevel();
    if (!level) throw Failure("no level is running");
    return level->getGameWorldLayer()->convertToWorldSpace(PlatformParams::convertToScreen({point.x, point.y}));
}

Dictionary gameState() {
    GameProgress& progress = *GameProgress::sharedProgress();
    const PlayerParameters& player = *progress.getPlayerParameters();
    const AlertWindowLayer* alert = AlertWindowLayer::showingAlert();
    // What isn't showing is written as "none" rather than left out, so a script can compare it
    // like any other value.
    Dictionary state{{"scene", sceneName()},
                     {"window", classNameOfVisible<WindowLayer>()},
                     {"alert", alert ? alert->getAlertText() : "none"},
                     {"tutorial", classNameOfVisible<TutorialLayer>()},
                     {"chapter", progress.currentPlayingChapterNumber},
                     {"energy", player.getEnergy()},
                     {"rubies", player.getDiamonds()},
                     {"stars", progress.getSummaryStarsCount()},
                     {"spins", player.getLotterySpinsCount()},
                     {"bonuses", Dictionary{{"shield", player.getBonusTypeCount(eBonusTypes::Shield)},
                                            {"earthquake", player.getBonusTypeCount(eBonusTypes::Earthquake)},
                                            {"upgrade", player.getBonusTypeCount(eBonusTypes::BombUpgrade)},
                                            {"super", player.getBonusTypeCount(eBonusTypes::SuperBomb)}}},
                     {"objects", static_cast<int>(engine::Ref::liveCount())},
                     {"drawCalls", engine::Renderer::instance().getDrawCalls()},
                     {"errors", engine::loggedErrorCount()}};
    if (const GameWorld* level = runningLevel()) state.set("level", levelState(*level));
    return state;
}

std::string stateValue(std::string_view key) {
    const engine::Value state = gameState();
    // Only the first dot splits: "level.finished" gives "level" and "finished". Without a dot,
    // npos makes the substring the whole key.
    const std::size_t dot = key.find('.');
    const engine::Value& outer = state.asDictionary()[key.substr(0, dot)];
    const engine::Value& value = dot == std::string_view::npos ? outer : outer.asDictionary()[key.substr(dot + 1)];
    if (const bool* flag = value.getIf<bool>()) return *flag ? "true" : "false";
    // Whole numbers get no decimal point: 3.0 becomes "3" and 2.5 stays "2.5".
    if (const double* number = value.getIf<double>()) return engine::format("%.10g", *number);
    return value.getIf<std::string>() ? value.asString() : "none";
}

}  // namespace playtest
