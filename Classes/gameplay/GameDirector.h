#pragma once

#include <string>
#include <vector>

#include "shell/GameTypes.h"

namespace engine {
class Scene;
}
struct sReward;

/// Moves the player into and out of levels. A level that can't be read costs nothing: no energy, no music, no scene.
class GameDirector {
public:
    static GameDirector* sharedDirector();

    /// A new player's first level starts at once, over the map.
    void runCurrentLocationMapScene(bool fade);

    /// Of the chapter that the map has made current. The level becomes current and the scenes above the map go first,
    /// so a level that can't be read leaves the player on the map with that level current.
    void startLevelNumberedForEnergy(int chapter, int level, int energy);
    /// Pushes the level over whatever runs; false, with nothing changed, when it can't be built.
    bool startLevelFromFilePath(const std::string& path, const sReward* reward);
    /// False, with the level or lesson that was current before, when its level can't be built.
    bool startTutorialLevel(eTutorialsKeys key);
    /// The first one not yet won, from the current one on; false when there is none.
    bool startNextTutorialLevel();
    void restartCurrentLevel();
    /// To the map, or to the main menu from a tutorial level chosen there.
    void backToMap();

    void showLoadingView();
    void hideLoadingView();
    void quitFromGame();

    const std::vector<eTutorialsKeys>& getTutorialLevelsOrder() const { return tutorialLevelsOrder_; }
    static std::string tutorialLevelPath(eTutorialsKeys key);

private:
    GameDirector();
    void startLevelMusic();

    std::vector<eTutorialsKeys> tutorialLevelsOrder_;
};
