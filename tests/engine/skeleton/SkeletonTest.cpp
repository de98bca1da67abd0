/*
 * Writes small skeleton, atlas and picture files at run time, loads them through Skeleton::create
 * and checks the figure that results. Poses are judged by where the centre of the arm's picture
 * lands, drawing by counting lit pixels. Each test takes its figure from read(), drives its
 * animations by update() or by the stage, then measures. The last test feeds damaged input and
 * expects a null figure with exactly one logged error.
 */
#include "skeleton/Skeleton.h"

#include <SDL_image.h>

#include "render/Renderer.h"
#include "render/Surface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

/// An arm that pivots 10 to the right of the origin and holds a picture 20 further out.
const std::string kArm = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "small", "attachments": {
        "small": {"region": "dot", "x": 20, "width": 4, "height": 4},
        "large": {"region": "dot", "x": 20, "width": 8, "height": 8}}}],
    "animations": {
        "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 180]]}}},
        "raised": {"duration": 1, "bones": {"root": {"move": [[0, 0, 40]]}}},
        "blink": {"duration": 1, "slots": {"hand": {"attachment": [[0, "large"], [0.5, null]]}}}}})";
const std::string kAtlas = "dot.png\ndot 0 0 4 4\n";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // All bits set gives opaque white in whatever channel order, so litPixels() can count the
        // drawn dot by its red value alone.
        const Surface dot(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(dot.get(), nullptr, 0xFFFFFFFF);
        IMG_SavePNG(dot.get(), (assets.path() + "dot.png").c_str());
    }

    // Every call takes a new number, so a test can load many variants without one reading the
    // files of another. Returns null when the skeleton or atlas is refused.
    Skeleton* read(std::string_view json = kArm, std::string_view atlas = kAtlas) {
        const std::string name = "figure" + std::to_string(++files);
        assets.write(name + ".json", json);
        assets.write(name + ".atlas", atlas);
        return Skeleton::create(name + ".json", name + ".atlas");
    }

    static float distance(const Skeleton* arm, Vec2 point) {
        const Rect hand = arm->boundingBox();
        return (hand.origin + hand.size.center() - point).length();
    }

    int files = 0;
};

TEST_F(SkeletonTest, BonesCarryTheirPicturesAndALoopWraps) {
    Skeleton* arm = read();
    EXPECT_LT(distance(arm, {30, 0}), 1e-3);
    arm->setAnimation("swing", true);
    // The loop wraps 2.5 to 0.5, halfway from 0 to 180 degrees. The picture hangs 20 from the
    // pivot at (10, 0), hence (10, -20).
    arm->update(2.5f);
    EXPECT_LT(distance(arm, {10, -20}), 1e-3);  // a quarter turn, clockwise
    arm->setAnimation("swing", false);
    // Without the loop the time stops at the end, 180 degrees, which puts the picture at 10 - 20 =
    // -10.
    arm->update(2.5f);
    EXPECT_LT(distance(arm, {-10, 0}), 1e-3);
    arm->setFlipX(true);
    EXPECT_LT(distance(arm, {10, 0}), 1e-3);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsItsTurnAndIsMixedIn) {
    Skeleton* arm = read();
    arm->setMix("blink", "raised", 0.5f);
    arm->addAnimation("blink", false);
    arm->addAnimation("raised", true);
    arm->update(0.75f);
    EXPECT_EQ(arm->getAnimationName(), "blink");
    // The first step ends blink at 1 second. The second is half of the 0.5 mix, so the root has
    // risen 20 of its 40.
    arm->update(0.25f);
    arm->update(0.25f);
    EXPECT_LT(distance(arm, {30, 20}), 1e-3);
    arm->update(1);
    EXPECT_LT(distance(arm, {30, 40}), 1e-3);

    arm->setAnimation("unknown", true);
    EXPECT_EQ(arm->getAnimationName(), "raised");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("unknown")));
}

TEST_F(SkeletonTest, OnStageItPlaysByItselfAndDrawsWhatItsSlotsShow) {
    const auto litPixels = [this] {
        director.draw();
        return std::ranges::count(Renderer::instance().readPixels(), 255, &Color4::r);
    };
    Skeleton* arm = show(read());
    arm->setPosition({100, 100});
    EXPECT_EQ(litPixels(), 16);
    arm->setAnimation("blink", false);
    // Nothing calls update() here; the stage advances the figure. These steps stay short of the
    // key at 0.5 that empties the slot, and the next 20 pass it.
    step(20);
    EXPECT_EQ(litPixels(), 64);
    step(20);
    EXPECT_EQ(litPixels(), 0);
    arm->clearAnimation();
    arm->setAttachment("hand", "large");
    EXPECT_EQ(litPixels(), 64);
}

TEST_F(SkeletonTest, ABadSkeletonOrAtlasGivesOneErrorLineAndNoFigure) {
    const auto expectRefused = [this](const std::string& json, const std::string& atlas, const char* file) {
        EXPECT_FALSE(read(json, atlas)) << json << atlas;
        // Emptying the log each time lets ElementsAre demand exactly one line for this input
        // alone.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(file))) << json << atlas;
    };
    // The closing brace is the last character, so every shorter prefix, the empty one included, is
    // incomplete JSON.
    for (std::size_t length = 0; length < kArm.size(); length += 37)
        expectRefused(kArm.substr(0, length), kAtlas, ".json");

    // Each pair keeps the JSON well formed but breaks its meaning, such as a bone that is its own
    // parent. The text on the left must occur in kArm, or replace() throws; its first occurrence
    // is changed.
    const std::pair<std::string, const char*> manglings[] = {
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": 7)"},
        {R"("duration": 1)", R"("duration": 0)"},
        {"[1, 180]", "[-1, 180]"},
        {"[1, 180]", "[1]"},
        {"linear", "wobbly"},
        {R"([0, "large"])", R"([0, "huge"])"},
        {R"("region": "dot", "x": 20, "width": 4)", R"("region": "spot", "x": 20, "width": 4)"},
        {R"("bones": [)", R"("bones": 3, "rest": [)"}};
    for (const auto& [sound, mangled] : manglings)
        expectRefused(std::string(kArm).replace(kArm.find(sound), sound.size(), mangled), kAtlas, ".json");

    // The last of these is well formed but lacks the region dot that kArm asks for.
    for (const char* atlas : {"", "dot.png\ndot 0 0", "dot.png\nother 0 0 4 4"}) expectRefused(kArm, atlas, ".atlas");
    expectRefused(kArm, "none.png\ndot 0 0 4 4", "none.png");
}

}  // namespace
}  // namespace engine
