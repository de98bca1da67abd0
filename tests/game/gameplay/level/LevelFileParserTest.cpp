/*
 * Feeds hand-written dictionaries to the level parser and checks what comes out, without a running
 * game. A recording delegate turns each creation call into one line of text, so one ordered
 * comparison covers both the values handed over and the order of the calls. The second test reads
 * level parameters, writes them back as a dictionary and reads that again, which must give equal
 * parameters.
 */
#include "gameplay/level/LevelFileParser.h"

#include "core/Text.h"
#include "support/GameTest.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::format;

// Beams and joints record their numbers as well as the name, decors the name and the flip, the
// remaining kinds the name alone.
struct Factory : LevelFileParserDelegate {
    void createBeamWithParameters(const std::string& name, const b2Vec2& at, float rotation, unsigned id) override {
        made.push_back(format("beam %s %g,%g %g #%u", name.c_str(), at.x, at.y, rotation, id));
    }
    void createDecorWithParameters(const std::string& name, const b2Vec2&, float, bool flipped, unsigned) override {
        made.push_back("decor " + name + (flipped ? " flipped" : ""));
    }
    void createInteractiveWithParameters(const std::string& name, const b2Vec2&, float, bool, unsigned) override {
        made.push_back("interactive " + name);
    }
    void createStaticWithParameters(const std::string& name, const b2Vec2&, float, bool, unsigned) override {
        made.push_back("static " + name);
    }
    void createJointWithParameters(const std::string& name, const b2Vec2&, unsigned a, unsigned b, unsigned) override {
        made.push_back(format("joint %s %u-%u", name.c_str(), a, b));
    }

    std::vector<std::string> made;
};

TEST(LevelFileParser, HandsOverBodiesBeforeJointsAndSkipsWhatCannotBePlaced) {
    const LogRecorder log;
    // The joints stand first here but must be made last, because a joint names two bodies by id
    // and these have to exist by then.
    const LevelFileParser parser({
        {"joints", Array{Dictionary{{"name", "pin"}, {"id_objectA", "1"}, {"id_objectB", "2"}}}},
        {"interactives", Array{Dictionary{{"name", "box"}}, Dictionary{{"name", "lost"}, {"position", "{1e30,0}"}}}},
        {"decors", Array{Dictionary{{"name", "cone"}, {"flipx", "0"}}}},
        {"beams", Array{Dictionary{{"name", "oak"}, {"position", "{1.5,-2}"}, {"rotation", "90"}, {"id", "2"}}}},
        {"static", Array{Dictionary{{"name", "slab"}}}},
    });
    Factory factory;
    parser.loadLevelObjectsToDelegate(&factory);

    // The cone comes out flipped although its flipx is "0".
    EXPECT_THAT(factory.made, testing::ElementsAre("static slab", "beam oak 1.5,-2 90 #2", "decor cone flipped",
                                                   "interactive box", "joint pin 1-2"));
    // The one error belongs to "lost", whose x of 1e30 can't be placed. The box has no position at
    // all and is still made.
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_FALSE(parser.getLevelParameters());
}

TEST(LevelParameters, ReadsTheFilesSpellingAndWritesItBack) {
    // Both spellings of the freeze key are present with different numbers, so the 2 shows which
    // one is read.
    const auto parameters = LevelParameters::createWithDictionary({
        {"bombs", Dictionary{{"freeeze_bombs", "2"}, {"freeze_bombs", "9"}, {"powerfull_bombs", "1"}}},
        {"mission2", Dictionary{{"mission2_type", "3"}}},
        {"height", "1.25"},
    });
    EXPECT_EQ(parameters.bombs[eBombTypes::Freeze], 2);
    EXPECT_EQ(parameters.bombs[eBombTypes::Powerful], 1);
    // A kind without a key counts as 0.
    EXPECT_EQ(parameters.bombs[eBombTypes::Default], 0);
    EXPECT_EQ(parameters.additionalCondition, eAdditionalConditionTypes::MiserFreeze);
    EXPECT_EQ(parameters.levelHeight, 1.25f);
    EXPECT_EQ(LevelParameters::createWithDictionary(parameters.createDescriptionDictionary()), parameters);
}

}  // namespace
