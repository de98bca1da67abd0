/*
 * Loads a particle effect whose picture is embedded in its property list, then checks how its
 * particles fade and that a broken picture is refused. Definitions are written to a file in the
 * writable folder first, because the effect is created from a path.
 */
#include "toolkit/render/ParticleSystemQuadEXT.h"

#include "core/PropertyList.h"
#include "platform/Files.h"
#include "support/GameTest.h"

namespace {

/// A PNG of one white pixel, gzipped.
constexpr std::string_view kWhitePixel =
    "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3QCKW5PF8cQjuvJP/hZGDh/M/9NVjvaDxRm8HT1c1nnlNAEAP7jvfNEAAAA";

// Naming getParticles through the derived type satisfies protected access, and the resulting
// member pointer works on any base object without a cast.
struct Probe : ParticleSystemQuadEXT {
    static float firstAlpha(ParticleSystemQuadEXT* system) {
        return (system->*&Probe::getParticles)().front().getAlpha();
    }
};

ParticleSystemQuadEXT* createWithPicture(std::string_view data) {
    const engine::Dictionary definition{{"maxParticles", 600},
                                        {"particleLifespan", 5},
                                        {"duration", 0.1},
                                        {"alphaFirstStageTime", 1},
                                        {"alphaSecondStageTime", 2},
                                        {"alphaThirdStageTime", 0.5},
                                        {"textureFileName", "none.png"},
                                        {"textureImageData", std::string(data)}};
    const std::string file = engine::files::writableDirectory() + "glow.plist";
    EXPECT_TRUE(engine::files::writeAtomically(file, engine::printPropertyList(definition)));
    return ParticleSystemQuadEXT::create(file);
}

}  // namespace

using ParticleSystemQuadEXTTest = GameTest;

TEST_F(ParticleSystemQuadEXTTest, FadesInHoldsAndFadesOut) {
    ParticleSystemQuadEXT* system = createWithPicture(kWhitePixel);
    ASSERT_TRUE(system);
    show(system);
    // The waits add up to ages of 0.5, 1.5, 2.25 and 3.25 seconds. Alpha rises during the first
    // second, holds until second 2 and fades over the next 0.5, so at 2.25 it is half gone. The
    // lifespan of 5 keeps the particle alive for the last check.
    for (const auto& [seconds, alpha] : {std::pair{0.5f, 0.5f}, {1, 1}, {0.75f, 0.5f}, {1, 0}}) {
        game.wait(seconds);
        EXPECT_NEAR(Probe::firstAlpha(system), alpha, 0.07);
    }
}

TEST_F(ParticleSystemQuadEXTTest, RefusesADamagedPicture) {
    EXPECT_FALSE(createWithPicture(kWhitePixel.substr(0, 40)));
    // The exchange empties the log while reading it, so the expected error does not stay behind.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("glow.plist")));
}
