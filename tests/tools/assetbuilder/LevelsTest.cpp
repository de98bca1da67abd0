/*
 * Compiles short level texts and checks where the parts end up, what is joined and which mistakes
 * are refused. The texts count in thirds of a unit, and toWorld() gives units. The footprints are
 * written out here, so the sizes do not depend on drawn assets.
 */
#include <gmock/gmock.h>

#include "assetbuilder/levels/Level.h"

namespace levels {
namespace {

using testing::HasSubstr;

Level compile(const std::string& source) {
    const Footprints footprints = {{"static_slab_12x1", {{-6, 6}, {-0.5, 0.5}}},
                                   {"static_slab_24x1", {{-12, 12}, {-0.5, 0.5}}},
                                   {"static_slab_3x1", {{-1.5, 1.5}, {-0.5, 0.5}}},
                                   {"interactive_bonus_box", {{-1, 1}, {-1, 1}}}};
    return compileLevel({0, 1}, source, footprints);
}

TEST(LevelSource, PilesPiecesUpWithAGapUnderEachLayer) {
    const Level level = compile("slab 0 12\npiece hut h\n  storey 0 h 6\nrepeat 2\n  stone hut 2 4+i");
    ASSERT_EQ(level.parts.size(), 7u);
    const Part& lintel = level.parts.back();
    EXPECT_EQ(lintel.name, "stone_beam_1x7");
    const Point world = level.toWorld(lintel.centre, lintel.lift);
    // The upper lintel spans 2 to 9, so its middle at 5.5 is half a third left of the slab's
    // middle at 6. Its height adds the slab's 1, the lower hut's 5, the upper posts' 5 and half a
    // lintel, with a gap under each of the four layers above the slab.
    EXPECT_NEAR(world.x, -0.5 / 3, 0.01);
    EXPECT_NEAR(world.y, 11.5 / 3 + 4 * 0.014, 1e-4);
}

TEST(LevelSource, SpreadsBeamsThatLieEndToEndButKeepsTheGroundWhole) {
    const Level level = compile("slab 0 27\nbeam 0 12\nbeam 12 12");
    // No slab here is 27 wide, so one of 24 and one of 3 make the ground.
    ASSERT_EQ(level.parts.size(), 4u);
    // A body keeps its size where its middle goes.
    const auto edge = [&](const Part& part, double side) {
        return level.toWorld(part, part.centre).x + side * part.width / 2 / kThirdsPerUnit;
    };
    EXPECT_NEAR(edge(level.parts[0], 1), edge(level.parts[1], -1), 1e-9) << "a seam in the ground";
    EXPECT_GT(edge(level.parts[3], -1) - edge(level.parts[2], 1), 0.01) << "the beams touch";
}

TEST(LevelSource, RestsTheViewBesideTheBuildingAtTheBuildingsOwnSize) {
    // Wide enough that its width sets the zoom.
    const std::string source = "storey 0 6 17 17\n";
    const Level centred = compile(source), beside = compile(source + "view 3"), out = compile(source + "view 3 out=4");
    const Part& post = centred.parts[0];
    // Three thirds are one unit, and the spread of half a percent makes it 1.005.
    EXPECT_NEAR(beside.toWorld(post.centre, post.lift).x - centred.toWorld(post.centre, post.lift).x, -1.005, 1e-9);
    EXPECT_GT(centred.screenHeight(), 10);
    EXPECT_DOUBLE_EQ(beside.screenHeight(), centred.screenHeight());
    EXPECT_DOUBLE_EQ(out.screenHeight(), centred.screenHeight() * 1.04);
}

TEST(LevelSource, JoinsWhatTouches) {
    // A storey on a slab has four contacts, two under its posts and two on top of them: weld+
    // joins all four, weld two. The mirror doubles its hinge.
    const std::pair<const char*, std::size_t> cases[] = {
        {"slab 0 12\nweld storey 0 4 6", 2},
        {"slab 0 12\nweld+ storey 0 4 6", 4},
        {"storey 0 4 6\nroof 0 7 2", 3},
        {"storey 0 6 6\nbrace 0.5,1 6.5,4", 2},
        {"mirror 9\n  storey 0 4 6\n  joint hinge 0.5,4", 2},
    };
    for (const auto& [source, joints] : cases) EXPECT_EQ(compile(source).links.size(), joints) << source;
}

TEST(LevelSource, StandsLooseThingsOnTheFloorUnderTheirFirstSpot) {
    const Level level = compile("storey 0 4 6\nbox 1,2 or 3.5\nbox 20 or 3.5,1");
    // The box is 2 wide and 2 high. Its spot at 1,2 overlaps the post, so it moves right and drops
    // to the floor; the other choice rests on the lintel, whose top is at 5.
    const Part& indoors = level.parts[level.choices[0][0].part];
    const Part& onTop = level.parts[level.choices[0][1].part];
    EXPECT_FALSE(indoors.spare);
    EXPECT_DOUBLE_EQ(indoors.centre.y, 1);
    EXPECT_GT(indoors.centre.x, 2) << "it slides clear of the post";
    EXPECT_TRUE(onTop.spare);
    EXPECT_DOUBLE_EQ(onTop.centre.y, 6);

    // The lintel leaves a height of 1 for a box that is 2 high.
    EXPECT_THROW(requireRoomForAll(compile("storey 0 1 14\nbox 7,0")), std::runtime_error);
}

TEST(LevelSource, NamesTheLineOfAMistake) {
    // Blank lines count, and the endless piece is reported at the line of its call to itself, not
    // at the one that starts it.
    const std::pair<const char*, const char*> cases[] = {
        {"post 0 4\nbeam 0,2 4", "line 2: wood_beam_1x4 (x 0..4, y 2..3) overlaps"},
        {"post 0 4\n\nbeam 0,5 4", "line 3: wood_beam_1x4 (x 0..4, y 5..6) floats"},
        {"post 0 19", "line 1: a beam is a whole number"},
        {"post 0 4\njoint pin 0.5,2", "line 2: a joint needs two bodies"},
        {"storey 0 4 6 ovr=1", "line 1: there is no option"},
        {"post 0 4/0", "line 1: \"4/0\" is not a number"},
        {"piece loop\n  loop 0\nloop 0", "line 2: it is nested too deep"},
    };
    for (const auto& [source, reason] : cases)
        EXPECT_THAT([&] { compile(source); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

}  // namespace
}  // namespace levels
