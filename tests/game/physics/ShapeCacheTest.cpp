/*
 * Checks how shape definitions read from property lists become fixtures on physics bodies. load()
 * writes a list to a temporary folder and feeds it to the cache; areaOf() then hangs a named shape
 * on a new body and reads its mass, which tells the shapes apart. Loads add up in one cache within
 * a test, so the order of the load() calls matters.
 */
#include "physics/bodies/ShapeCache.h"

#include <box2d/b2_world.h>
#include <gmock/gmock.h>

#include "core/PropertyList.h"
#include "platform/Files.h"
#include "playtest/TemporaryFolder.h"
#include "support/LogRecorder.h"

namespace {

using engine::Array;
using engine::Dictionary;
using testing::HasSubstr;

class ShapeFiles : public testing::Test {
protected:
    static Dictionary bodyOf(const Array& corners) {
        Dictionary fixture{{"fixture_type", "POLYGON"}};
        fixture.set("polygons", Array(1, corners));
        for (const char* key : {"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
                                "restitution", "isSensor"})
            fixture.set(key, 0);
        return {{"fixtures", Array(1, fixture)}};
    }

    void load(const Dictionary& bodies) {
        const std::string path = folder.path() + "/shapes.plist";
        const Dictionary file{{"metadata", Dictionary{{"ptm_ratio", 10}}}, {"bodies", bodies}};
        ASSERT_TRUE(engine::files::writeAtomically(path, engine::printPropertyList(file)));
        cache.addShapesWithFile(path);
    }

    /// -1 for an unknown name.
    float areaOf(const char* name, bool flipped = false) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&definition);
        return cache.addFixturesToBody(body, name, 1, 0, 0, {}, flipped) ? body->GetMass() : -1;
    }

    // With ptm_ratio 10 the corners shrink to a tenth: 2 by 1 gives a triangle of area 1, and 2 by
    // 3 one of area 3. Hence the masses 1 and 3 that the tests expect.
    const Dictionary small = bodyOf({"{0,0}", "{20,0}", "{0,10}"});
    const Dictionary large = bodyOf({"{0,0}", "{20,0}", "{0,30}"});
    LogRecorder log;
    playtest::TemporaryFolder folder;
    ShapeCache cache;
    b2World world{{0, 0}};
};

TEST_F(ShapeFiles, ALaterFileWinsAndOnlyATwinMirrors) {
    load({{"plain", large}, {"sided", small}, {"sided_flipx", large}});
    load({{"plain", small}});
    // No plain_flipx was loaded, so the flipped request falls back to plain, whose area is now 1
    // instead of 3.
    EXPECT_FLOAT_EQ(areaOf("plain", true), 1);
    EXPECT_FLOAT_EQ(areaOf("sided"), 1);
    EXPECT_FLOAT_EQ(areaOf("sided", true), 3);
}

TEST_F(ShapeFiles, AFaultyBodyIsNamedAndSkipped) {
    // These three corners lie on one line and enclose nothing. keyless lacks the keys that
    // bodyOf() fills with 0, and bare has "fixture" where "fixtures" is looked for.
    load({{"sliver", bodyOf({"{0,0}", "{10,0}", "{20,0}"})},
          {"keyless", Dictionary{{"fixtures", Array(1, Dictionary{{"fixture_type", "CIRCLE"}})}}},
          {"giant", bodyOf({"{0,0}", "{1e9,0}", "{0,1e9}"})},
          {"bare", Dictionary{{"fixture", Array{}}}},
          {"sound", small}});
    EXPECT_THAT(log.errors,
                testing::ElementsAre(HasSubstr("shapes.plist: body sliver"), HasSubstr("shapes.plist: body keyless"),
                                     HasSubstr("shapes.plist: body giant"), HasSubstr("shapes.plist: body bare")));
    EXPECT_EQ(areaOf("sliver"), -1);
    EXPECT_EQ(areaOf("keyless"), -1);
    EXPECT_FLOAT_EQ(areaOf("sound"), 1);
}

}  // namespace
