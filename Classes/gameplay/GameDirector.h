#pragma once

#include <string>

#include "shell/GameTypes.h"

namespace engine {
class Scene;
}

/// Moves the player into and out of levels. A level that can't be read changes nothing: no energy, no music, no scene.
class GameDirector {
public:
    static GameDirector* sharedDirector();

    /// A new player's first level starts at once, over the map.
    void runCurrentLocationMapScene(bool fade);

    /// Of the chapter that the map has made current.
    void startLevelNumberedForEnergy(int chapter, int level, int energy);
    void startTutorialLevel(eTutorialsKeys key);
    /// The first one not yet won, from the current one on; false when there is none.
    bool startNextTutorialLevel();
    void restartCurrentLevel();
    /// To the map, or to the main menu from a tutorial level chosen there.
    void backToMap();

    void showLoadingView();
    void hideLoadingView();
    void quitFromGame();

    static std::string tutorialLevelPath(eTutorialsKeys key);

private:
    bool startTutorialLevel(eTutorialsKeys key, bool replacesLevels);
    void enterLevel(engine::Scene* scene, bool replacesLevels);
};
