/*
 * Puts every object that a location's levels may name into one level, at night and at two screen
 * heights, and expects each to load, to be visible and to take damage without a logged error. The
 * names come partly from fixed lists and partly from the bodies in the shape files, so a body
 * added there is tested without a change here.
 */
#include "core/PropertyList.h"
#include "support/WorldTest.h"

namespace {

struct Place {
    const char* name;  // as in its shape file's name
    eLOCATION_TYPE location;
    const char* protester;
};

constexpr Place kPlaces[] = {
    {"usa", eLOCATION_TYPE::Usa, "interactive_man"},
    {"great_britain", eLOCATION_TYPE::GreatBritain, "interactive_man_hippy"},
    {"china", eLOCATION_TYPE::China, "interactive_man_ch"},
};

/// What a level may name from that shape file.
std::vector<std::string> bodiesOf(const std::string& kind) {
    // A missing or unreadable file throws here, which fails the test.
    const auto file = engine::readPropertyList("physics_models/game_objects_" + kind + "_models.plist").value();
    std::vector<std::string> names;
    // Names ending in _flipx are left out of what a level may name.
    for (const auto& [name, body] : file["bodies"].asDictionary())
        if (!name.ends_with("_flipx")) names.push_back(name);
    EXPECT_FALSE(names.empty()) << kind;
    return names;
}

std::vector<std::string> objectsOf(const Place& place) {
    std::vector<std::string> names{place.protester, place.protester + std::string("_b")};
    for (const char* name : {"girl", "girl_b", "barrel", "barrelbox", "bonus_box"})
        names.push_back(std::string("interactive_") + name);
    for (const std::string& kind :
         std::vector<std::string>{"static", "decors_all", "decors_" + std::string(place.name)})
        std::ranges::copy(bodiesOf(kind), std::back_inserter(names));
    // The beams' shape file names no material, so each of its bodies is tried with all five
    // prefixes.
    for (const std::string material : {"wood_", "stone_", "glass_", "metal_", "ice_"})
        for (const std::string& beam : bodiesOf("beams")) names.push_back(material + beam);
    return names;
}

class Objects : public WorldTest, public testing::WithParamInterface<std::tuple<Place, int>> {
protected:
    // The base class needs the height at construction, so it is taken from the parameter here
    // rather than in the test.
    Objects() : WorldTest({.host = {.height = std::get<int>(GetParam())}}) {}
};

TEST_P(Objects, AllLoadAndShowTheirDamage) {
    const Place& place = std::get<Place>(GetParam());
    ResourcesManager::sharedManager()->loadResourcesForLocationIfNeeded(place.location, eDayTime::Night);
    std::map<int, std::string> objects;
    // The map's size is read before the new entry goes in, so the objects are placed at heights 2,
    // 9, 16 and so on.
    for (const std::string& name : objectsOf(place))
        objects[level.add(name, {0, 2 + 7 * static_cast<float>(objects.size())})] = name;
    start();

    for (const auto& [id, name] : objects) {
        SCOPED_TRACE(name);
        Body* object = world->findBodyWithID(id);
        ASSERT_TRUE(object);
        // An animated body counts as visible without a sprite of its own.
        EXPECT_TRUE(object->getSprite() || dynamic_cast<ScriptBodyAnimated*>(object));
        if (auto* breakable = dynamic_cast<ScriptBody*>(object)) {
            breakable->applyNotCriticalDemage();
            breakable->applyCriticalDamage();
        }
        // Emptied after each object, so that an error is reported under the name that caused it;
        // errors left from loading show up under the first.
        EXPECT_THAT(std::exchange(log.errors, {}), testing::IsEmpty());
    }
}

// Three places at two heights make six tests, with names such as usa_720.
INSTANTIATE_TEST_SUITE_P(, Objects, testing::Combine(testing::ValuesIn(kPlaces), testing::Values(720, 800)),
                         [](const auto& test) {
                             return engine::format("%s_%d", std::get<Place>(test.param).name,
                                                   std::get<int>(test.param));
                         });

}  // namespace
