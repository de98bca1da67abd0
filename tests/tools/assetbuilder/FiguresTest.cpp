/*
 * Checks how a drawn figure and its animations become skeletons, atlases, physics shapes and a
 * preview. The fixture writes one small doll, with animation tracks for some parts that it does
 * not have, and the tests build it, draw it or spoil it.
 */
#include "ContentFixture.h"
#include "assetbuilder/figures/Preview.h"

namespace assets {

using testing::HasSubstr;

class FiguresTest : public ContentFixture {
protected:
    FiguresTest() {
        writeSvg("figures/doll.svg", R"(
            <g id="head" data-pivot="10 -200" data-parent="body"/>
            <g id="body" data-pivot="0 -50"><rect x="-20" y="-200" width="40" height="200"/></g>
            <g id="eyes" data-parent="head" data-hidden="true">
              <rect data-attachment="open" y="-240" width="20" height="20"/>
              <rect data-attachment="shut" display="none" y="-230" width="20" height="4"/>
            </g>
            <circle class="shape" cy="-100" r="50"/>)",
                 "data-skeletons='ann bea' data-shapes='game_objects_interactives_models'");
        write("figures/atlases.json", R"({"dolls": {"scale": [0.25, 0.5], "figures": ["doll"]}})");
        write("figures/animations/doll.json", R"({"idle": {"duration": 1,
            "bones": {"body": {"rotate": [[0, 0, "linear"], [1, 90]]}, "tail": {"rotate": [[0, 1]]}},
            "slots": {"eyes": {"attachment": [[0, null], [0.5, "wink"], [2, "shut"]]}, "hat": {"opacity": [[0, 1]]}}}})");
    }
};

TEST_F(FiguresTest, WritesSkeletonsAtlasesAndBodies) {
    expectBuilds();
    const std::string skeleton = compact("spine_animations/bea.json");
    // The head is drawn before its parent, yet the parent comes first here. Heights count down in
    // the drawing and up in the skeleton, so 200 - 50 puts the head 150 over the body.
    EXPECT_THAT(skeleton, HasSubstr(R"("bones":[{"name":"root"},{"name":"body","parent":"root","x":0,"y":50},)"
                                    R"({"name":"head","parent":"body","x":10,"y":150}])"));
    EXPECT_THAT(skeleton, HasSubstr(R"({"name":"eyes","bone":"head","attachments":)"));
    // The middle of the shut rectangle is at 10,-228, which is 28 over the head's pivot. Its 20 by
    // 4 gains 2 on each side.
    EXPECT_THAT(skeleton, HasSubstr(R"("shut":{"region":"doll/eyes/shut","x":0,"y":28,"width":24,"height":8})"));
    // The tail, the hat and the wink are left out, as the doll has none of them.
    EXPECT_THAT(skeleton, HasSubstr(R"({"duration":1,"bones":{"body":{"rotate":[[0,0,"linear"],[1,90]]}},)"
                                    R"("slots":{"eyes":{"attachment":[[0,null],[2,"shut"]]}}})"));
    // At the scale of 0.5 the body's 40 by 200 is 20 by 100, and one pixel is added on each side.
    EXPECT_THAT(readFile(output("android-hd/spine_animations_resources/dolls.atlas")),
                testing::StartsWith("dolls.png\ndoll/body/body 0 0 22 102\n"));
    EXPECT_THAT(compact("physics_models/game_objects_interactives_models.plist"),
                testing::ContainsRegex("<key>bea</key>.*<real>15</real><key>position</key><string>.0,30.<"));
}

TEST_F(FiguresTest, ThePreviewTurnsBonesClockwise) {
    const Image strip = drawPreview(source("figures/doll.svg"), "idle");
    // The point lies to the right of the upright body. When the body turns clockwise about its
    // pivot, its long end covers the point in the last cell, in the black of a rectangle without a
    // fill.
    const int cell = strip.width() / 8, x = cell * 5 / 6, y = strip.height() * 7 / 10;
    EXPECT_NE(strip.pixel(x, y), 0xFF000000);
    EXPECT_EQ(strip.pixel(7 * cell + x, y), 0xFF000000);
}

TEST_F(FiguresTest, FaultySourcesAreNamed) {
    remove(source("figures/atlases.json"));
    const std::pair<std::string, std::string> tracks[] = {
        {R"("spin": [[0, 0]])", "idle.bones.body.spin"},
        {R"("move": [[0, 0]])", "must be a number"},
        {R"("rotate": [[0, 0, "wobble"]])", "ease"},
        {R"("rotate": [[1, 0], [0, 0]])", "order"},
    };
    for (const auto& [track, reason] : tracks) {
        write("figures/animations/doll.json", R"({"idle": {"duration": 1, "bones": {"body": {)" + track + "}}}}");
        expectError("doll.json", reason);
    }
    // Each is the other's parent, so there is no root. The last faulty animation is still in
    // place, yet the drawing's error must come alone.
    writeSvg("figures/doll.svg", "<g id='a' data-parent='b'/><g id='b' data-parent='a'/>");
    expectError("doll.svg", "root");
}

}  // namespace assets
