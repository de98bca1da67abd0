#pragma once

#include <string>
#include <string_view>

#include "core/Ref.h"
#include "shell/GameTypes.h"

namespace engine {
class Texture;
}

/// Knows the game's sheets, shape files and atlases, and keeps the art of one location and day time loaded.
class ResourcesManager {
public:
    static ResourcesManager* sharedManager();

    /// Starts decoding, on other threads, the pictures that the launch's loads below read.
    void prefetchLaunchPictures(eLOCATION_TYPE location, eDayTime dayTime);

    void loadMainMenuResources();
    void loadMenuWindowsResources();
    void loadEffectsResources();
    void loadPhysicsModels();
    void loadGameWorldResourcesCommon();
    void loadGameObjectsCommonResources();
    void loadDecorsCommonResources();
    void unLoadLoadingBackgroundTexture();

    void loadResourcesForLocationIfNeeded(eLOCATION_TYPE location, eDayTime dayTime);
    void loadGameWorldBackroundForLocation(eLOCATION_TYPE location, eDayTime dayTime);
    void unLoadGameWorldBackgroundForLocation(eLOCATION_TYPE location, eDayTime dayTime);
    void loadGameObjectsLocationSpecificResources(eLOCATION_TYPE location);
    void unLoadGameObjectsLocationSpecificResources(eLOCATION_TYPE location);
    /// Only remembers the atlas: the decor's skeletons load it themselves.
    void loadGameObjectsAnimatedLocationspecificRecources(eLOCATION_TYPE location);
    void unLoadGameObjectsAnimatedLocationspecificRecources(eLOCATION_TYPE location);
    void loadGameWorldObjectsForLocation(eLOCATION_TYPE location);
    void unLoadGameWorldObjectsForLocation(eLOCATION_TYPE location);
    void loadLocationMenuResources(eLOCATION_TYPE location, eDayTime dayTime);
    /// The map page's sheet and the texture of its skeletons.
    void unLoadLocationMenuResources(eLOCATION_TYPE location, eDayTime dayTime);
    eLOCATION_TYPE getResourcesLocation() const { return location_; }
    eDayTime getResourcesDayTime() const { return dayTime_; }

    engine::Texture* getGameObjectsCommonTexture() const { return gameObjectsTexture_; }
    engine::Texture* getDecorObjectsCommonTexture() const { return commonDecorTexture_; }
    engine::Texture* getGameObjectsLocationSpecificTexture() const { return locationDecorTexture_; }

    std::string getGameObjectsAnimatedLocationSpecificAtlasPath() const;
    static std::string getMapAnimatedLocationSpecificAtlatPath(eLOCATION_TYPE location);
    static std::string getMenuAnimatedAtlasPath();
    static std::string getMainHeroInGameAtlasPath();
    static std::string getPathToSpineAnimation(std::string_view name);
    static std::string chapterSpriteNameOfLocation(eLOCATION_TYPE location, eDayTime dayTime);

private:
    engine::Retained<engine::Texture> gameObjectsTexture_;
    engine::Retained<engine::Texture> commonDecorTexture_;
    engine::Retained<engine::Texture> locationDecorTexture_;
    std::string animatedDecorAtlas_;
    eLOCATION_TYPE location_ = eLOCATION_TYPE::None;
    eDayTime dayTime_ = eDayTime::None;
};

/// "day" or "night".
const char* stringFromDayTime(eDayTime dayTime);
