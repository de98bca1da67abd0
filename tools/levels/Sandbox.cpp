/*
 * Builds a level's world in a running scene and carries out, through direct calls to the world and
 * the rules, the moves that the base class asks for. The level goes through a temporary file, so
 * that the game's own parser loads it. This object is also the rules' delegate, and their
 * questions to it serve as the sign that a round has been judged.
 */
#include "levels/Sandbox.h"

#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "gameplay/world/GameWorldLayer.h"
#include "gameplay/world/MainHeroInGame.h"
#include "gameplay/world/ParallaxBackground.h"
#include "levels/Resources.h"
#include "metagame/progress/GameProgress.h"
#include "scene/Director.h"
#include "shell/PlatformParams.h"

namespace levels {

Sandbox::Sandbox(playtest::Driver& driver, const Level& level) : Table(driver, level) {
    loadResourcesFor(level.id);
    // The key is set before the rules and the world of this level are made.
    if (level.id.isTutorial())
        GameProgress::sharedProgress()->setCurrentPlayingTutorialKey(TutorialTables::kLessons[level.id.number - 1].key);
    const playtest::TemporaryFolder folder;
    const LevelFileParser* file =
        LevelFileParser::createWithFilePath(folder.write("level.plist", levelDocument(level)));
    const engine::Size size = GameWorld::gameWorldSizeFromLevelSizeWithPTMCorrecting(file->getLevelSize());
    auto* rules = LevelController::createWithLevelParameters(*file->getLevelParameters(), nullptr, this);
    auto* world = GameWorldLayer::gameWorldLayerWithSize(size);
    // The world gets its rules before the level's objects are loaded into it.
    world->setLevelController(rules);
    world->setAnchorPoint({0.5f, 0});
    world->ignoreAnchorPointForPosition(false);
    file->loadLevelObjectsToDelegate(world);

    engine::Director& director = engine::Director::instance();
    director.replaceScene(engine::make<engine::Scene>(
        engine::make<ParallaxBackground>(world, world->getAnchorPoint(), director.getWinSize().at(0.5f, 0))));
    // The new scene gets one frame before the table starts to use it.
    driver.stepFrames(1);
    sitDown(world, rules);
}

// The rules were given this object as their delegate, so the world is taken off the stage while
// the object is still alive.
Sandbox::~Sandbox() {
    engine::Director::instance().replaceScene(engine::make<engine::Scene>(engine::make<engine::Node>()));
    driver_.stepFrames(1);
}

void Sandbox::savePicture(const std::string& file, bool fallen) {
    MainHeroInGame* foreman = world_->getMainHero();
    // The foreman stands at 92% of the world's width, at the height that the level asks for.
    foreman->setPosition(
        {0.92f * world_->getContentSize().width, PlatformParams::convertToScreen({0, rules_->getSuccessHeight()}).y});
    foreman->setVisible(true);
    foreman->start();
    driver_.wait(10);
    // A fallen picture plays all rounds of the solution. Otherwise the first round's bombs are
    // placed but not set off, and an empty solution leaves the building bare.
    if (fallen)
        playHere(level_.solution);
    else if (!level_.solution.empty())
        placeBombs(level_.solution.front());
    driver_.wait(4);
    driver_.saveScreenshot(file);
}

// Bombs are placed as a player would do it, by a tap that begins and ends at one point, after the
// kind has been chosen.
void Sandbox::placeBomb(eBombTypes kind, b2Vec2 point) {
    world_->setCurrentBombType(kind);
    world_->touchBegan(PlatformParams::convertToScreen(point), 0);
    world_->touchEnded(PlatformParams::convertToScreen(point), 0);
}

// Shield and earthquake also need their effect started here; for other bonuses, marking them as
// used is all that happens.
void Sandbox::useBonus(eBonusTypes bonus) {
    rules_->setBonusUsed(bonus);
    if (bonus == eBonusTypes::Shield) world_->applyShieldsOnReporters();
    if (bonus == eBonusTypes::Earthquake) world_->startEarthQuakeToPhysicWorld();
}

void Sandbox::setOff() {
    world_->explode();
}

void Sandbox::awaitVerdict() {
    // A verdict left from the round before would end the wait at once.
    judged_ = false;
    // The second condition ends the wait when nothing explodes and the rules have stopped
    // analysing, even if no verdict came.
    driver_.waitUntil([this] { return judged_ || !(world_->isExploding() || rules_->getAnalyzeFlag()); });
}

// The answer is a true one, but being asked matters as well: it shows that the rules are judging,
// which releases awaitVerdict.
bool Sandbox::thereAreNoBeamsForBombsPlacing() {
    judged_ = true;
    return !world_->hasBeamsForBombs();
}

}  // namespace levels
