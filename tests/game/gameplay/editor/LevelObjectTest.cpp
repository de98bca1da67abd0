/*
 * Builds editor objects in a private Box2D world and checks saving, physics, lookup and joints.
 * Tests place objects with add() and join them with pin(); both keep what they make in one list,
 * which the destructor walks to remove everything. The saving test goes full circle: objects are
 * described, written to a file, read back and loaded into the game's world, where bodies are found
 * by the numbers that add() gave.
 */
#include "gameplay/editor/LevelObject.h"

#include "gameplay/editor/GameWorldLeaksTester.h"
#include "gameplay/editor/LevelObjectsTouched.h"
#include "support/WorldTest.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelObjectTest : public WorldTest {
protected:
    using Objects = std::vector<engine::Retained<LevelObject>>;

    // Runs before the members are destroyed, so the objects leave while the physics world and the
    // batch still exist. Tests remove some objects themselves, so remove() has to bear a second
    // call.
    ~LevelObjectTest() override {
        for (LevelObject* object : objects) object->remove();
    }

    LevelObject* add(const char* name, eLevelObjectType type, b2Vec2 position) {
        LevelObject* object = LevelObject::createBodyObjectWithParameters(name, &physics, batch, type, false);
        objects.emplace_back(object);
        object->setPhysicPosition(position);
        // Numbers start at 1 and follow the list, which also holds joints. Add all bodies before
        // the first pin() if a test relies on consecutive numbers.
        object->setID(objects.size());
        return object;
    }
    LevelObject* pin(LevelObject* first, LevelObject* second, b2Vec2 anchor) {
        return objects.emplace_back(LevelObject::createJointObjectsWithParameters("joint_revolute_360-vis", &physics,
                                                                                  batch, first, second, anchor));
    }
    // Thirty frames are half a second, enough for a free fall of about 1.25.
    void simulate() {
        for (int i = 0; i < 30; ++i) physics.Step(engine::kFrameSeconds, 8, 3);
    }
    static engine::Array describe(const Objects& some) {
        return LevelFileParser::descriptionsArrayFromLevelObjectsArray(some);
    }

    // Declared before the batch and the objects, so it is destroyed after them.
    b2World physics{{0, -10}};
    engine::Retained<SpriteBatchNodeEXT> batch =
        SpriteBatchNodeEXT::createWithTexture(ResourcesManager::sharedManager()->getGameObjectsCommonTexture(), 16);
    Objects objects;
};

TEST_F(LevelObjectTest, ASavedLevelIsTheSameLevelInTheGame) {
    LevelObject* post = add("wood_beam_1x6", eLevelObjectType::Beam, {1, 1.25f});
    LevelObject* plank = add("metal_beam_1x6", eLevelObjectType::Beam, {1.5f, 2});
    LevelObject* dropped = add("wood_beam_1x3", eLevelObjectType::Beam, {1, 0.5f});
    LevelObject* chair = add("decor_all_chair", eLevelObjectType::Decor, {-3, 1});
    post->setAngle(90);
    chair->makeFlip();
    const Objects joints{pin(post, plank, {1, 2}), pin(post, dropped, {1, 0.5f})};
    // Removed only after it was pinned, so that both the beam and its joint must drop out of the
    // saved level although they are still passed to describe().
    dropped->remove();

    LevelParameters parameters{.bombs = BombStock(2), .levelHeight = 1.5f};
    LevelFileParser edited;
    edited.setBeamsArray(describe({post, plank, dropped}));
    edited.setDecorsArray(describe({chair}));
    edited.setJointsArray(describe(joints));
    edited.setStaticsArray({});
    edited.setLevelParameters(parameters);
    edited.setLevelSize({20, 12});
    edited.setLastObjectID(4);
    // The name's extension is replaced, since the level is read back as plain barn. The dot in the
    // folder name must not be taken for an extension.
    ASSERT_TRUE(edited.saveToFile("barn.txt", "drafts/v1.0"));

    const engine::Retained read = LevelFileParser::createWithFileNamedFromDocuments("barn", "drafts/v1.0");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getLevelDictionary(), edited.getLevelDictionary());
    EXPECT_EQ(read->getLevelParameters(), parameters);
    EXPECT_EQ(read->getLevelSize(), b2Vec2(20, 12));
    EXPECT_EQ(read->getLastObjectID(), 4u);
    // An empty array leaves no key behind.
    EXPECT_FALSE(read->getLevelDictionary().contains("static"));
    EXPECT_TRUE(read->getLevelDictionary()["decors"].asArray().at(0).asDictionary().contains("flipx"));

    start();
    // From here on the objects live in the game's world, apart from the editor's physics above.
    read->loadLevelObjectsToDelegate(world);
    EXPECT_EQ(world->getBeamsArray().size(), 2u);
    EXPECT_EQ(body(1).getB2Vec2Position(), b2Vec2(1, 1.25f));
    EXPECT_NEAR(body(1).getDegressAngle(), 90, 1e-3);
    // The post was pinned twice, but the joint to the removed beam is gone.
    ASSERT_EQ(body(1).getJointsArray().size(), 1u);
    EXPECT_EQ(body(1).getJointsArray()[0]->getBodyB(), body(2).getBody());
    EXPECT_EQ(body(4).getSpriteFrameName(), "decor_all_chair");
}

TEST_F(LevelObjectTest, FailedSavingAndReadingAreReported) {
    LevelFileParser edited;
    ASSERT_TRUE(edited.saveToFile("file", "drafts"));
    // The save above left a file where this path needs a folder, so writing must fail. Each
    // failure logs one line with the file's name.
    EXPECT_FALSE(edited.saveToFile("barn", "drafts/file.plist"));
    EXPECT_FALSE(LevelFileParser::createWithFileNamedFromDocuments("mill", "drafts"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("barn.plist"), HasSubstr("mill.plist")));
}

TEST_F(LevelObjectTest, OnlyWhatIsSelectedFallsAndWithoutCollisionsItFallsThrough) {
    LevelObject* floor = add("stone_beam_1x12", eLevelObjectType::Static, {0, 0});
    LevelObject* plank = add("wood_beam_1x6", eLevelObjectType::Beam, {0, 1});
    simulate();
    // Compared exactly, because a body whose physics is off must not move at all.
    EXPECT_EQ(plank->getPhysicPosition().y, 1);

    for (LevelObject* object : objects) object->setPhysicsEnabled(true);
    simulate();
    EXPECT_FALSE(floor->getSelected());
    // The plank comes to rest on the floor, where the distance between their centres, about a
    // third, is the sum of their half heights.
    EXPECT_NEAR(plank->getPhysicPosition().y, 1.0f / 3, 0.05f);

    plank->setCollisionFlag(false);
    simulate();
    // Half a second of free fall from a third takes it to about -0.9, well below the floor at 0.
    EXPECT_LT(plank->getPhysicPosition().y, -0.5f);
}

TEST_F(LevelObjectTest, ObjectsAreFoundByBoxAndThroughTheirJoints) {
    LevelObject* chair = add("decor_all_chair", eLevelObjectType::Decor, {0, 0});
    LevelObject* plank = add("wood_beam_1x6", eLevelObjectType::Beam, {5, 0});
    LevelObject* joint = pin(chair, plank, {2, 0});
    const auto near = [&] {
        // The box reaches from -1 to 1, so the joint at 2 and the plank centred at 5 stay out of
        // the result.
        return LevelObjectsTouched::sharedInstance()->findObjectsInWorldBoundingBox(&physics, {{-1, -1}, {1, 1}});
    };
    EXPECT_THAT(near(), ElementsAre(chair));
    EXPECT_THAT(plank->getJoints(), ElementsAre(joint));
    EXPECT_TRUE(joint->containsB2Vec2({2, 0}));
    // A joint cannot serve as an end of another joint; creation gives null.
    EXPECT_FALSE(
        LevelObject::createJointObjectsWithParameters("joint_revolute_360-vis", &physics, batch, plank, joint, {0, 0}));

    chair->remove();
    EXPECT_THAT(near(), IsEmpty());
    // Removing one end takes the joint with it, while the plank stays.
    EXPECT_TRUE(joint->isRemoved());
}

TEST_F(LevelObjectTest, TheLeaksTesterCountsWhatWasNotRemoved) {
    GameWorldLeaksTester* tester = GameWorldLeaksTester::sharedTester();
    const b2BodyDef definition;
    tester->addBodyReffToAllocatedList(physics.CreateBody(&definition));
    tester->addSpriteReffToAllocatedList(batch, "batch");
    tester->removeSpriteFromReffAllocatedList(batch);
    // The body was listed and never taken off, the batch was both, so one is left. Dumping also
    // empties the list, which matters because the tester is shared: the second call finds nothing.
    EXPECT_EQ(tester->DumpLeaked(), 1u);
    EXPECT_EQ(tester->DumpLeaked(), 0u);
}
