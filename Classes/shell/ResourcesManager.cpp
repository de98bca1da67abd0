/*
 * Turns a location and a day time into file names, and loads and unloads the art behind them. A
 * sheet is a .plist of frames and a .webp picture with the same base name, which loadSheet and
 * unloadSheet treat as a pair. The menu, effect and common sheets are loaded by plain calls, while
 * loadResourcesForLocationIfNeeded swaps the art of one place for another and records in location_
 * and dayTime_ what is now loaded. The textures and the atlas path kept on the way are what the
 * getters hand out, so a getter has nothing to give before its load has run.
 */
#include "shell/ResourcesManager.h"

#include <span>

#include "core/Text.h"
#include "physics/bodies/ShapeCache.h"
#include "platform/FileCache.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "skeleton/SkeletonAtlas.h"

using engine::format;

namespace {

/// The words by which a location's objects and chapter picture are named; its scenery goes by `locationWord`.
struct LocationNames {
    eLOCATION_TYPE location;
    const char* objects;
    const char* chapterPicture;
};

constexpr LocationNames kLocationNames[] = {
    {eLOCATION_TYPE::Usa, "usa", "chapter_usa"},
    {eLOCATION_TYPE::GreatBritain, "greatbritain", "chapter_gb"},
    {eLOCATION_TYPE::China, "china", "chapter_china"},
    {eLOCATION_TYPE::Arabic, "arabic", ""},
};

// The sheets, by their files' common name, and the pictures that the menus and every level share.
constexpr const char* kMainMenuSheets[] = {"main_menu"};
// prefetchLaunchPictures and the load methods walk these same arrays, so a sheet added here is
// both prefetched and loaded.
constexpr const char* kMenuWindowSheets[] = {"windows", "locations_general"};
constexpr const char* kMenuWindowPictures[] = {"scores_font.png", "main_font.png"};
constexpr const char* kEffectSheets[] = {"explosion/explosion", "universal/particles_atlas"};
constexpr const char* kGameObjectsSheet = "game_objects_skins/game_objects";
constexpr const char* kCommonDecorSheet = "game_objects_skins/decor_all";

constexpr const char* kShapeFiles[] = {
    "beams",        "interactives",         "static",       "decors_all", "decors_usa",
    "decors_china", "decors_great_britain", "decors_arabic"};

// An unlisted location gets empty words rather than null pointers, because the results go straight
// into format as strings.
LocationNames namesOf(eLOCATION_TYPE location) {
    for (const LocationNames& names : kLocationNames)
        if (names.location == location) return names;
    return {location, "", ""};
}

// Whatever is not Day counts as night, None included.
const char* daySuffix(eDayTime dayTime) {
    return dayTime == eDayTime::Day ? "_day" : "_night";
}

std::string pathToLocationsMap(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("menu/location_%s%s", locationWord(location), daySuffix(dayTime));
}

// Here the day has no suffix, unlike in the map's name: Usa gives "locations/usa_game_world" by
// day and "locations/usa_game_world_night" by night.
std::string pathToLocationsGameWorld(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("locations/%s_game_world%s", locationWord(location), dayTime == eDayTime::Day ? "" : "_night");
}

// Uses the objects' word and not locationWord: Great Britain is "greatbritain" here but
// "great_britain" in the scenery's names.
std::string pathToGameObjectLocationSpecific(eLOCATION_TYPE location) {
    return format("game_objects_skins/decor_%s", namesOf(location).objects);
}

std::string pathToGameObjectsAnimatedLocationSpecific(eLOCATION_TYPE location) {
    return format("spine_animations_resources/decor_%s_animated", namesOf(location).objects);
}

std::string pathToMapAnimatedLocationSpecific(eLOCATION_TYPE location) {
    return format("spine_animations_resources/map_%s_animated", namesOf(location).objects);
}

std::string sheetPicture(const std::string& base) {
    return base + ".webp";
}

/// The sheet's texture, also when it was loaded before.
engine::Texture* loadSheet(const std::string& base) {
    // The sheet has to be added first: the texture is then looked up in the cache by its picture's
    // name, not loaded by this function itself.
    engine::frameCache::addSheet(base + ".plist");
    return engine::textureCache::find(sheetPicture(base));
}

// Takes the same base name as loadSheet. Both halves have to go, since frames and texture sit in
// separate caches.
void unloadSheet(const std::string& base) {
    engine::frameCache::removeSheet(base + ".plist");
    engine::textureCache::remove(sheetPicture(base));
}

}  // namespace

// The manager is created at the first call and never deleted, so its textures are not released by
// static destruction at exit, when the caches might already be gone.
ResourcesManager* ResourcesManager::sharedManager() {
    static auto* const manager = new ResourcesManager;
    return manager;
}

void ResourcesManager::prefetchLaunchPictures(eLOCATION_TYPE location, eDayTime dayTime) {
    using engine::textureCache::prefetch;
    using Names = std::span<const char* const>;
    // The arrays differ in length and so in type; as spans they can share one loop.
    for (const Names sheets : {Names(kMainMenuSheets), Names(kMenuWindowSheets), Names(kEffectSheets)})
        for (const char* sheet : sheets) prefetch(sheetPicture(sheet));
    for (const char* picture : kMenuWindowPictures) prefetch(picture);
    // The first three are the sheets that loadResourcesForLocationIfNeeded loads for a new
    // location, the last two those of loadGameWorldResourcesCommon. The names are built by the
    // same functions as there, so that the loads ask for exactly the pictures prefetched here.
    for (const std::string& sheet :
         {pathToLocationsGameWorld(location, dayTime), pathToLocationsMap(location, dayTime),
          pathToGameObjectLocationSpecific(location), std::string(kGameObjectsSheet), std::string(kCommonDecorSheet)})
        prefetch(sheetPicture(sheet));
    // The picture's name stands in the atlas, so the atlas must be read first; if that fails, this
    // picture is just not prefetched.
    if (const auto* menuFigures = engine::readCached<engine::SkeletonAtlas>(getMenuAnimatedAtlasPath()))
        prefetch(menuFigures->textureFile);
}

void ResourcesManager::loadMainMenuResources() {
    for (const char* sheet : kMainMenuSheets) loadSheet(sheet);
}

void ResourcesManager::loadMenuWindowsResources() {
    for (const char* sheet : kMenuWindowSheets) loadSheet(sheet);
    for (const char* picture : kMenuWindowPictures) engine::textureCache::load(picture);
}

void ResourcesManager::loadEffectsResources() {
    for (const char* sheet : kEffectSheets) loadSheet(sheet);
}

// Loads the shapes of all locations together, which is why a change of location has no shapes to
// swap.
void ResourcesManager::loadPhysicsModels() {
    for (const char* name : kShapeFiles)
        ShapeCache::sharedShapeCache()->addShapesWithFile(format("physics_models/game_objects_%s_models.plist", name));
}

void ResourcesManager::loadGameWorldResourcesCommon() {
    loadGameObjectsCommonResources();
    loadDecorsCommonResources();
}

void ResourcesManager::loadGameObjectsCommonResources() {
    gameObjectsTexture_ = loadSheet(kGameObjectsSheet);
}

void ResourcesManager::loadDecorsCommonResources() {
    commonDecorTexture_ = loadSheet(kCommonDecorSheet);
}

void ResourcesManager::unLoadLoadingBackgroundTexture() {
    engine::textureCache::remove("loading.webp");
}

// From Usa by day to Usa by night, the background and the map sheet are swapped and the decor
// stays. From Usa to China the decor goes too. At the first call location_ is None, so there is
// nothing to unload. The single load and unload methods do not update location_ and dayTime_, so
// calling them from elsewhere leaves this check with a wrong picture of what is loaded.
void ResourcesManager::loadResourcesForLocationIfNeeded(eLOCATION_TYPE location, eDayTime dayTime) {
    if (location == location_ && dayTime == dayTime_) return;

    // Frame names are the same in every location, so the old sheets must go before the new ones come.
    if (location == location_) {
        unLoadGameWorldBackgroundForLocation(location_, dayTime_);
        unLoadLocationMenuResources(location_, dayTime_);
        loadGameWorldBackroundForLocation(location, dayTime);
    } else {
        if (location_ != eLOCATION_TYPE::None) {
            unLoadGameWorldBackgroundForLocation(location_, dayTime_);
            unLoadGameWorldObjectsForLocation(location_);
            unLoadLocationMenuResources(location_, dayTime_);
        }
        loadGameWorldBackroundForLocation(location, dayTime);
        loadGameWorldObjectsForLocation(location);
    }
    loadLocationMenuResources(location, dayTime);
    // Recorded last, because the unloads above need the old pair to name the sheets that they
    // remove.
    location_ = location;
    dayTime_ = dayTime;
}

void ResourcesManager::loadGameWorldBackroundForLocation(eLOCATION_TYPE location, eDayTime dayTime) {
    loadSheet(pathToLocationsGameWorld(location, dayTime));
}

void ResourcesManager::unLoadGameWorldBackgroundForLocation(eLOCATION_TYPE location, eDayTime dayTime) {
    unloadSheet(pathToLocationsGameWorld(location, dayTime));
}

// Keeps the texture for getGameObjectsLocationSpecificTexture, which therefore changes with the
// location. Whoever stored the pointer must ask again after a swap.
void ResourcesManager::loadGameObjectsLocationSpecificResources(eLOCATION_TYPE location) {
    locationDecorTexture_ = loadSheet(pathToGameObjectLocationSpecific(location));
}

void ResourcesManager::unLoadGameObjectsLocationSpecificResources(eLOCATION_TYPE location) {
    unloadSheet(pathToGameObjectLocationSpecific(location));
    locationDecorTexture_ = nullptr;  // so that nothing draws with a texture that is gone
}

// Kept without an extension: the getter adds ".atlas", and the unload builds the same base with
// ".png".
void ResourcesManager::loadGameObjectsAnimatedLocationspecificRecources(eLOCATION_TYPE location) {
    animatedDecorAtlas_ = pathToGameObjectsAnimatedLocationSpecific(location);
}

// Removes the texture that the decor's skeletons brought in. The remembered path stays as it is
// until the next load replaces it.
void ResourcesManager::unLoadGameObjectsAnimatedLocationspecificRecources(eLOCATION_TYPE location) {
    engine::textureCache::remove(pathToGameObjectsAnimatedLocationSpecific(location) + ".png");
}

void ResourcesManager::loadGameWorldObjectsForLocation(eLOCATION_TYPE location) {
    loadGameObjectsLocationSpecificResources(location);
    loadGameObjectsAnimatedLocationspecificRecources(location);
}

void ResourcesManager::unLoadGameWorldObjectsForLocation(eLOCATION_TYPE location) {
    unLoadGameObjectsAnimatedLocationspecificRecources(location);
    unLoadGameObjectsLocationSpecificResources(location);
}

void ResourcesManager::loadLocationMenuResources(eLOCATION_TYPE location, eDayTime dayTime) {
    loadSheet(pathToLocationsMap(location, dayTime));
}

// The skeletons' texture has no day or night version, yet it goes here as well when only the day
// time changes.
void ResourcesManager::unLoadLocationMenuResources(eLOCATION_TYPE location, eDayTime dayTime) {
    unloadSheet(pathToLocationsMap(location, dayTime));
    engine::textureCache::remove(pathToMapAnimatedLocationSpecific(location) + ".png");
}

// Depends on the location loaded last, unlike the map's atlas path below, which is static and
// takes its location from the caller.
std::string ResourcesManager::getGameObjectsAnimatedLocationSpecificAtlasPath() const {
    return animatedDecorAtlas_ + ".atlas";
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

// Great Britain by night gives "chapter_gb_night.png".
std::string ResourcesManager::chapterSpriteNameOfLocation(eLOCATION_TYPE location, eDayTime dayTime) {
    return format("%s%s.png", namesOf(location).chapterPicture, daySuffix(dayTime));
}

// None also yields "night", in step with daySuffix.
const char* stringFromDayTime(eDayTime dayTime) {
    return dayTime == eDayTime::Day ? "day" : "night";
}
