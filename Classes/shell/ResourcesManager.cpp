#include "shell/ResourcesManager.h"

#include "core/Text.h"
#include "physics/bodies/ShapeCache.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"

using engine::format;

namespace {

/// The words by which a location's files are named.
struct LocationNames {
    eLOCATION_TYPE location;
    const char* scenery;
    const char* objects;
    const char* chapterPicture;
};

constexpr LocationNames kLocationNames[] = {
    {eLOCATION_TYPE::Usa, "usa", "usa", "chapter_usa"},
    {eLOCATION_TYPE::GreatBritain, "great_britain", "greatbritain", "chapter_gb"},
    {eLOCATION_TYPE::China, "china", "china", "chapter_china"},
    {eLOCATION_TYPE::Arabic, "arabic", "arabic", ""},
};

constexpr const char* kShapeFiles[] = {
    "beams",        "interactives",         "static",       "decors_all", "decors_usa",
    "decors_china", "decors_great_britain", "decors_arabic"};

LocationNames namesOf(eLOCATION_TYPE location) {
    for (const LocationNames& names : kLocationNames)
        if (names.location == location) return names;
    return {location, "", "", ""};
}

const char* daySuffix(eDayTime dayTime) {
    return dayTime == eDayTime::Day ? "_day" : "_night";
}

std::string pathToLocationsMap(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("menu/location_%s%s", namesOf(location).scenery, daySuffix(dayTime));
}

std::string pathToLocationsGameWorld(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("locations/%s_game_world%s", namesOf(location).scenery, dayTime == eDayTime::Day ? "" : "_night");
}

std::string pathToGameObjectLocationSpecific(eLOCATION_TYPE location) {
    return format("game_objects_skins/decor_%s", namesOf(location).objects);
}

std::string pathToGameObjectsAnimatedLocationSpecific(eLOCATION_TYPE location) {
    return format("spine_animations_resources/decor_%s_animated", namesOf(location).objects);
}

std::string pathToMapAnimatedLocationSpecific(eLOCATION_TYPE location) {
    return format("spine_animations_resources/map_%s_animated", namesOf(location).objects);
}

/// The sheet's texture, also when it was loaded before.
engine::Texture* loadSheet(const std::string& base) {
    engine::frameCache::addSheet(base + ".plist");
    return engine::textureCache::find(base + ".webp");
}

void unloadSheet(const std::string& base) {
    engine::frameCache::removeSheet(base + ".plist");
    engine::textureCache::remove(base + ".webp");
}

}  // namespace

ResourcesManager* ResourcesManager::sharedManager() {
    static auto* const manager = new ResourcesManager;
    return manager;
}

void ResourcesManager::loadMainMenuResources() {
    loadSheet("main_menu");
}

void ResourcesManager::loadMenuWindowsResources() {
    loadSheet("windows");
    loadSheet("locations_general");
    engine::textureCache::load("scores_font.png");
    engine::textureCache::load("main_font.png");
}

void ResourcesManager::loadEffectsResources() {
    loadSheet("explosion/explosion");
    loadSheet("universal/particles_atlas");
}

void ResourcesManager::loadPhysicsModels() {
    for (const char* name : kShapeFiles)
        ShapeCache::sharedShapeCache()->addShapesWithFile(format("physics_models/game_objects_%s_models.plist", name));
}

void ResourcesManager::loadGameWorldResourcesCommon() {
    gameObjectsTexture_ = loadSheet("game_objects_skins/game_objects");
    commonDecorTexture_ = loadSheet("game_objects_skins/decor_all");
}

void ResourcesManager::unLoadLoadingBackgroundTexture() {
    engine::textureCache::remove("loading.webp");
}

void ResourcesManager::loadResourcesForLocationIfNeeded(eLOCATION_TYPE location, eDayTime dayTime) {
    if (location == location_ && dayTime == dayTime_) return;

    // Frame names are the same in every location, so the old sheets must go before the new ones come.
    if (location_ != eLOCATION_TYPE::None) {
        unloadSheet(pathToLocationsGameWorld(location_, dayTime_));
        unloadSheet(pathToLocationsMap(location_, dayTime_));
        engine::textureCache::remove(pathToMapAnimatedLocationSpecific(location_) + ".png");
        if (location != location_) unLoadGameWorldObjectsForLocation(location_);
    }
    loadSheet(pathToLocationsGameWorld(location, dayTime));
    if (location != location_) loadGameWorldObjectsForLocation(location);
    loadSheet(pathToLocationsMap(location, dayTime));
    location_ = location;
    dayTime_ = dayTime;
}

void ResourcesManager::loadGameWorldObjectsForLocation(eLOCATION_TYPE location) {
    locationDecorTexture_ = loadSheet(pathToGameObjectLocationSpecific(location));
}

void ResourcesManager::unLoadGameWorldObjectsForLocation(eLOCATION_TYPE location) {
    engine::textureCache::remove(pathToGameObjectsAnimatedLocationSpecific(location) + ".png");
    unloadSheet(pathToGameObjectLocationSpecific(location));
    locationDecorTexture_ = nullptr;
}

std::string ResourcesManager::getGameObjectsAnimatedLocationSpecificAtlasPath() const {
    return pathToGameObjectsAnimatedLocationSpecific(location_) + ".atlas";
}

std::string ResourcesManager::getMapAnimatedLocationSpecificAtlatPath(eLOCATION_TYPE location) {
    return pathToMapAnimatedLocationSpecific(location) + ".atlas";
}

std::string ResourcesManager::getMenuAnimatedAtlasPath() {
    return "spine_animations_resources/menu_animations.atlas";
}

std::string ResourcesManager::getMainHeroInGameAtlasPath() {
    return "spine_animations_resources/main_hero_in_game.atlas";
}

std::string ResourcesManager::getPathToSpineAnimation(std::string_view name) {
    return "spine_animations/" + std::string(name) + ".json";
}

std::string ResourcesManager::chapterSpriteNameOfLocation(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("%s%s.png", namesOf(location).chapterPicture, daySuffix(dayTime));
}
