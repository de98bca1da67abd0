// Plays a fresh install with nothing but touches and the stored solutions: the map's levels in order, or the
// tutorials up to their award.
#include <cstdio>

#include "core/Text.h"
#include "levels/LevelFile.h"
#include "levels/QuietDriver.h"
#include "levels/Stage.h"
#include "metagame/progress/Chapters.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"
#include "shell/storage/JSONConverter.h"

namespace {

using levels::Level;
using levels::Stage;
using playtest::stateValue;

constexpr int kFullEnergySeconds = 2 * 3600;

// Drives the game by the names of its buttons and by its reported state. The steps depend on each
// other: each one leaves the scene or window in which the next one finds its button.
class Player {
public:
    explicit Player(const playtest::Options& options) : game_(options) {
        game_.launch();
        await("scene", "menu");
    }

    void playTheMap() {
        for (int chapter = 0; chapter < kChapterCount; ++chapter) {
            for (const levels::LevelFile& file : select(std::to_string(chapter))) {
                const Level level = file.compile();
                game_.moveClock(kFullEnergySeconds);
                // The very first level starts from the menu; later ones start from the contract
                // window that the previous round, or open(), left on stage.
                win(file, level, chapter == 0 && level.id.number == 1 ? "startGame" : "okButton");
                press("next");
                // After the last level of a chapter there is no next contract, so the game offers
                // the choice of chapters, which is where open() begins.
                await("window",
                      level.id.number < kLevelsPerChapter ? "ContractWindowLayer" : "ChooseChapterWindowLayer");
            }
            if (chapter + 1 < kChapterCount) open(chapter + 1);
        }
        await("stars", std::to_string(kChapterCount * kLevelsPerChapter * kStarsPerLevel));
    }

    void playTheTutorials() {
        press("showTutorials");
        await("window", "ChooseTutorialWindowLayer");
        // The first lesson is picked from the list; each later one starts from the "next" button
        // of the result window that win() waits for.
        for (const levels::LevelFile& file : select("tutorials"))
            win(file, file.compile(), file.id().number == 1 ? "tutorial#2" : "next");
        press("next");
        await("window", "TutorialAwardWindowLayer");
        await("bonuses.shield", "3");
    }

    // Throws when the value does not turn up before waitUntil gives up, naming both the value
    // found and the one expected. The half second after a match lets the game run on a little
    // before the next touch.
    void await(const char* key, const std::string& value) {
        if (!game_.waitUntil([&] { return stateValue(key) == value; }))
            throw playtest::Failure(engine::format("%s is %s, not %s", key, stateValue(key).c_str(), value.c_str()));
        game_.wait(0.5f);
    }

private:
    static std::vector<levels::LevelFile> select(const std::string& chapter) {
        // The braces view the caller's string as a list of one word, without copying it.
        return levels::LevelFile::select(levels::LevelFile::defaultFolder(), {&chapter, 1});
    }

    void press(const std::string& name) {
        game_.wait(0.5f);
        game_.tap(name);
    }

    void open(int chapter) {
        // Only even chapters need a page turn: 2 and 4 are reached by turning, while 3 is pressed
        // on the page already shown for 2.
        if (chapter % 2 == 0) press("pageRight");
        press(engine::format("chapter#%d", chapter));
        await("chapter", std::to_string(chapter));
        // The page may stand anywhere; its first button is at the left end.
        for (int swipe = 0; swipe < 4; ++swipe) game_.drag({300, 60}, {1200, 60});
        game_.wait(2);
        press("startContract#1");
        await("window", "ContractWindowLayer");
    }

    void followFinger() {
        for (const engine::Node* node : playtest::visibleNodes()) {
            // The first visible finger is tapped at its own origin, and the loop is left at once,
            // so the node list is not used after the tap has changed the scene.
            if (node->getName() != "fingerNode") continue;
            game_.tap(node->convertToWorldSpace({}));
            await("tutorial", "none");
            return game_.wait(3);
        }
        throw playtest::Failure("the lesson points at nothing");
    }

    void win(const levels::LevelFile& file, const Level& level, const std::string& button) {
        std::printf("%s\n", file.name().c_str());
        // An optional lets the level be started twice: emplace destroys the old Stage before it
        // builds the new one.
        std::optional<Stage> stage;
        stage.emplace(game_, level, [&] { press(button); });
        stage->watchItStand();
        // This is a copy taken before any tap, because followFinger() waits until the live value
        // is "none".
        const std::string overlay = stateValue("tutorial");
        if (overlay == "ShowHintTutorialLayer") followFinger();
        if (overlay == "NewBombTutorialLayer" && !level.id.isTutorial()) {
            // The lesson may spend a bonus on the building, so the level is started again after it.
            followFinger();
            stage.emplace(game_, level, [&] {
                // With no window open the level's own restart button is pressed, otherwise the
                // window's. A contract window may then come up and need confirming.
                press(stateValue("window") == "none" ? "restartButton" : "restart");
                if (stateValue("window") == "ContractWindowLayer") press("okButton");
            });
            stage->watchItStand();
        }
        const int stars = stage->playHere(level.solution).stars;
        // Anything below full stars stops the run here, at the level to blame, since playTheMap()
        // expects the full total at the end.
        if (stars != kStarsPerLevel) throw playtest::Failure(engine::format("it earns %d stars", stars));
        await("window", "WinLoseWindowLayer");
    }

    levels::QuietDriver game_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc >= 2 ? argv[1] : "";
    // The save it leaves in a --data folder is a finished player's.
    playtest::Options options;
    // The host option is set only when there are exactly four arguments and the third is --data;
    // anything else falls through to the usage text.
    const bool dataGiven = argc == 4 && std::string_view(argv[2]) == "--data" && options.host.set(argv[2], argv[3]);
    if ((what != "map" && what != "tutorials") || (argc != 2 && !dataGiven)) {
        std::fputs("usage: playthrough map|tutorials [--data DIR]\n", stderr);
        return 2;
    }
    Player player(options);
    try {
        what == "map" ? player.playTheMap() : player.playTheTutorials();
        // Reaching the end is not enough: the game must also report no errors.
        player.await("errors", "0");
    } catch (const std::exception& error) {
        std::printf("FAIL %s\n%s\n", error.what(), JSONConverter::strFrom(playtest::gameState()).c_str());
        return 1;
    }
}
