/*
 * Loads a level's resources through the game's own manager, in one fixed sequence.
 */
#include "levels/Resources.h"

#include "metagame/progress/Chapters.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"

namespace levels {

void loadResourcesFor(LevelId id) {
    PlatformParams::sharedInstance();
    // Tutorials have no entry of their own among the chapters and borrow the scenery of the first
    // one.
    const Chapter& chapter = kChapters[id.isTutorial() ? 0 : id.chapter];
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->loadPhysicsModels();
    resources->loadMenuWindowsResources();
    resources->loadResourcesForLocationIfNeeded(chapter.location, chapter.dayTime);
    resources->loadGameWorldResourcesCommon();
    resources->loadEffectsResources();
}

}  // namespace levels
