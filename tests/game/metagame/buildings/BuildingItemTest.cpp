/*
 * Takes a building on the map from sale through construction to yielding coins, and checks that
 * its progress survives being saved. The item is read from a small layout file, then each change
 * of state is followed by a wait and a tap, so the count of presses shows which states answer the
 * player. The sign and the house are two skeletons of one item, and the state decides which of
 * them is seen.
 */
#include "metagame/buildings/BuildingItem.h"

#include "layout/LayoutReader.h"
#include "metagame/buildings/BuildingProgressData.h"
#include "platform/Files.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "skeleton/Skeleton.h"
#include "support/GameTest.h"
#include "toolkit/render/ParticleSystemQuadScale.h"
#include "ui/Label.h"
#include "ui/Menu.h"

using playtest::findVisible;

class BuildingItemTest : public GameTest {
protected:
    BuildingItemTest() {
        loadResources();
        // The layout is written to disk and read back, so the item gets its picture and place from
        // attributes, as the size check in the test relies on.
        const std::string file = engine::files::writableDirectory() + "plot.ccbi";
        EXPECT_TRUE(engine::files::writeAtomically(
            file, R"(<Menu><BuildingItem normalSpriteFrame="sun_rays.png" position="600 300"/></Menu>)"));
        item = show(engine::readLayout<engine::Menu>(file, {}).root)->getChildrenOfType<BuildingItem>().at(0);
        item->setSelector([this](engine::Node*) { ++presses; });
    }

    // Three seconds outlast the animated change, so the tap meets the item in its settled state.
    // The tap may add to the count of presses.
    void change(eBuildingState state) {
        item->setBuildingState(state, true, 0.1f);
        game.wait(3);
        game.tap(playtest::centerOf(*item));
    }
    static bool showsCoin() {
        return std::ranges::any_of(playtest::findAllVisible<engine::Sprite>(), [](const engine::Sprite* sprite) {
            return sprite->getFrame() == engine::frameCache::get("map_coin.png");
        });
    }

    BuildingItem* item;
    int presses = 0;
};

TEST_F(BuildingItemTest, GoesFromSaleThroughConstructionToYield) {
    EXPECT_EQ(item->getContentSize(), engine::frameCache::get("sun_rays.png")->getSize());
    item->initWithBuildingName("map_building");
    item->setResourceType(ePlayerResourcesTypes::Coin);
    // A name alone shows nothing; the skeletons stay hidden until a state is set.
    EXPECT_FALSE(findVisible<engine::Skeleton>());
    const engine::Skeleton* sign = item->getNodeOfState(eBuildingState::ForSale);
    const engine::Skeleton* house = item->getNodeOfState(eBuildingState::Building);

    change(eBuildingState::ForSale);
    EXPECT_EQ(findVisible<engine::Skeleton>(), sign);
    EXPECT_EQ(presses, 1);

    game.forgetSounds();
    // Doesn't go through change(), because the dust has to be looked at after one second, before
    // the wait is over.
    item->setBuildingState(eBuildingState::Building, true, 0.1f);
    game.wait(1);
    EXPECT_EQ(item->getChildrenOfType<ParticleSystemQuadScale>().size(), 2u) << "the dust on both sides of the house";
    game.wait(2);
    game.tap(playtest::centerOf(*item));
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/interface/map_building_built.mp3"));
    EXPECT_EQ(sign->getScale(), 0);
    EXPECT_EQ(house->getAnimationName(), "idle");
    // Still 1: the tap during construction was ignored.
    EXPECT_EQ(presses, 1);
    // 125 seconds are 2 minutes and 5 seconds. Setting the same value twice turns the colon into a
    // space, so the separator blinks from call to call and the order of the texts matters.
    for (const char* text : {"02:05", "02 05"}) {
        item->setTimerValue(125);
        EXPECT_EQ(findVisible<engine::Label>()->getString(), text);
    }

    game.forgetSounds();
    change(eBuildingState::Completed);
    // The sound of building belongs to the step before; completion itself is silent.
    EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty());
    EXPECT_EQ(house->getPosition(), sign->getPosition());
    EXPECT_FLOAT_EQ(house->getScale(), 1);
    EXPECT_FALSE(findVisible<engine::Label>());
    EXPECT_TRUE(showsCoin());
    EXPECT_EQ(presses, 2);

    // Without animation the change is complete when the call returns, so the checks follow with no
    // wait.
    item->setBuildingState(eBuildingState::ForSale, false, 0);
    EXPECT_EQ(sign->getScale(), 1);
    EXPECT_FALSE(showsCoin());
}

// The time is written with six decimals. Its half second is exact in binary, so the value read
// back is equal and not just close. A null dictionary gives data with nothing set, which in turn
// writes no entries.
TEST(BuildingProgressDataTest, WritesOnlyWhatIsSetAndReadsItBack) {
    const BuildingProgressData data{1700000000.5, eProgressState::Completed, true};
    const engine::Dictionary saved{
        {"buildingState", "completed"}, {"lastProfitTime", "1700000000.500000"}, {"avaible", "true"}};
    EXPECT_EQ(data.progressDictionary(), saved);
    EXPECT_EQ(BuildingProgressData::createWithDictionary(&saved), data);
    EXPECT_TRUE(BuildingProgressData::createWithDictionary(nullptr).progressDictionary().empty());
}
