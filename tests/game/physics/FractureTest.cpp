/*
 * Checks the geometry of breaking, from building a Box2D polygon and cutting it by a line up to
 * the breakers that turn a beam into pieces. Tables pin down known areas and corner counts, and a
 * long run of random cuts then looks for unsound pieces. No world is stepped: a beam is a plain
 * description of outline, place and motion. Pieces come back in the same form, so they can be
 * broken again.
 */
#include <gmock/gmock.h>

#include <random>

#include "physics/bodies/PolygonShape.h"
#include "physics/fracture/CutLine.h"
#include "physics/fracture/GlassBreaker.h"
#include "physics/fracture/MetalBreaker.h"
#include "physics/fracture/VerticesCalculations.h"
#include "physics/fracture/WoodBreaker.h"

namespace {

using Polygon = std::vector<b2Vec2>;
using Pieces = AbstractBreaker::Pieces;

// Listed counter-clockwise, the order makePolygonShape insists on. Its corners at 1 and -1 let
// beamOfLength scale it by half sizes.
const Polygon kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Centred on the origin, thirds / 3 long and 1/3 high: 12 gives a beam of 4 by 1/3.
sPolygonBodyBrokeDef beamOfLength(int thirds) {
    sPolygonBodyBrokeDef beam;
    for (const b2Vec2 corner : kSquare)
        beam.slice.physicsVertices.emplace_back(corner.x * static_cast<float>(thirds) / 6, corner.y / 6);
    return beam;
}

float areaOf(const sPolygonBodyBrokeDef& piece) {
    return VerticesCalculations::areaOfPolygon(piece.slice.physicsVertices);
}

// The last row is convex and differs only in having nine corners, one more than Box2D's usual
// limit of eight. The good triangle starts at its top corner because Box2D's own Set would begin
// at the rightmost one, which would show as a changed order.
TEST(PolygonShape, RefusesWhatBox2DWouldAbortOnAndKeepsTheOrderOfTheRest) {
    const Polygon unusable[] = {
        {{0, 0}, {1, 0}},
        {{0, 0}, {0, 1}, {1, 0}},                // clockwise
        {{0, 0}, {1, 0}, {2, 1e-6f}},            // a sliver
        {{0, 0}, {1, 0}, {1, 0}, {0, 1}},        // a corner twice
        {{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}},  // hollow
        {{0, 0}, {1, 0}, {0, std::nanf("")}},
        {{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}, {7, 49}, {8, 64}},
    };
    for (const Polygon& polygon : unusable) EXPECT_FALSE(makePolygonShape(polygon)) << "row " << &polygon - unusable;

    const Polygon triangle{{0, 3}, {0, 0}, {3, 0}};
    const auto shape = makePolygonShape(triangle);
    ASSERT_TRUE(shape);
    EXPECT_TRUE(std::ranges::equal(verticesOf(*shape), triangle));
    EXPECT_LT(b2Distance(shape->m_centroid, {1, 1}), 1e-5f);
}

TEST(Cut, SplitsAlongAnyLineThatCrossesThePolygon) {
    const Polygon diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const struct {
        const char* what;
        const Polygon& polygon;
        sCutLine line;
        float rightDownArea;  // 0 for no cut
        // Corners of the left or upper half; 0 also marks the rows where no cut may happen.
        std::size_t corners;
    } cases[] = {
        {"vertical", kSquare, {{0.5f, 0}, {0, 1}}, 1, 4},
        {"all but vertical", kSquare, {{0.5f, 0}, {1e-8f, 1}}, 1, 4},
        {"horizontal", kSquare, {{0, 0.5f}, {-1, 0}}, 3, 4},
        {"snapped to a diagonal", kSquare, {{0.004f, 0}, {1, 1}}, 2, 3},
        {"parallel to sloped edges", diamond, {{0, 0}, {1, 1}}, 1, 4},
        {"past it", kSquare, {{2, 0}, {0, 1}}, 0, 0},
        {"along an edge", kSquare, {{0, 1}, {1, 0}}, 0, 0},
        {"touching a corner", kSquare, {{1, 1}, {1, -1}}, 0, 0},
        {"without a direction", kSquare, {{0, 0}, {0, 0}}, 0, 0},
    };
    for (const auto& cut : cases) {
        SCOPED_TRACE(cut.what);
        const auto halves = cutBySliceLineWithParams(cut.polygon, cut.line);
        ASSERT_EQ(halves.has_value(), cut.corners != 0);
        if (!halves) continue;
        EXPECT_NEAR(VerticesCalculations::areaOfPolygon(halves->rightDown), cut.rightDownArea, 1e-5f);
        EXPECT_EQ(halves->leftUp.size(), cut.corners);
    }
}

// The beam reaches from -2 to 2. Wood hit at 1 snaps at 0.5, so the outer piece is 1.5 by 1/3, an
// area of 0.5. Glass shards are pushed straight away from the hit at the origin. Metal yields to
// slicing alone, and gives no pieces for a hit or a bomb.
TEST(Breakers, EachMaterialHasItsOwnPattern) {
    const sPolygonBodyBrokeDef beam = beamOfLength(12);
    const sAdditionalDestroyParams params{areaOf(beam), true};
    const b2Vec2 down(0, -1);

    const Pieces snapped = WoodBreaker().createBrokesFromPolygonAndPTD(beam, {1, 0}, down, params);
    ASSERT_EQ(snapped.size(), 2u);
    EXPECT_NEAR(areaOf(snapped[0]), 0.5f, 1e-3f) << "it snaps halfway between the hit and its middle";

    const Pieces shattered = GlassBreaker().createBrokesFromPolygonAndPTDbyBomb(beam, {0, 0}, params);
    EXPECT_GT(shattered.size(), 2u);
    for (const auto& shard : shattered) {
        EXPECT_EQ(shard.isSmall, areaOf(shard) <= 0.35f);
        EXPECT_NEAR(b2Dot(shard.forceDirection, shard.center), shard.center.Length(), 1e-5f);
    }

    EXPECT_TRUE(MetalBreaker().createBrokesFromPolygonAndPTD(beam, {0, 0}, down, params).empty());
    EXPECT_TRUE(MetalBreaker().createBrokesFromPolygonAndPTDbyBomb(beam, {0, 0}, params).empty());
    EXPECT_EQ(MetalBreaker().createBrokesOfSlicingPolygonAndPTD(beam, {0, 0}, down).size(), 2u);
}

// The beam stands upright after its quarter turn, so the level cut gives an upper and a lower
// half, 1 above and below the centre. Turning at 2 adds -2 to the upper half's sideways speed and
// 2 to the lower's, making -1 and 3.
TEST(Breakers, PiecesGoOnAsTheirPartOfTheBeamWasMoving) {
    sPolygonBodyBrokeDef beam = beamOfLength(12);
    beam.center = {5, 3};
    beam.angle = b2_pi / 2;
    beam.linearVelocity = {1, 0};
    beam.angularVelocity = 2;

    const Pieces halves = WoodBreaker().createBrokesOfSlicingPolygonAndPTD(beam, {0, 0}, {1, 0});
    ASSERT_EQ(halves.size(), 2u);
    for (const auto& half : halves) {
        const float up = half.center.y > 3 ? 1 : -1;
        EXPECT_LT(b2Distance(half.center, {5, 3 + up}), 1e-4f);
        EXPECT_LT(b2Distance(half.linearVelocity, {1 - 2 * up, 0}), 1e-4f);
    }
}

class RandomCuts : public testing::Test {
protected:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    /// Often through a vertex or along an edge, where cutting is at its most delicate.
    Pieces breakSomehow(const sPolygonBodyBrokeDef& beam) {
        const Polygon& outline = beam.slice.physicsVertices;
        const auto corner = [&] { return outline[random_() % outline.size()]; };
        // One point in four is exactly a corner; the others lie between the origin and a little
        // beyond a corner. The direction may come out as zero when the same corner is drawn twice,
        // so breakers must cope with that too.
        const b2Vec2 point = (random_() % 4 ? between(0, 1.1f) : 1) * corner();
        const b2Vec2 direction = random_() % 3 ? b2Rot(between(-4, 4)).GetXAxis() : corner() - corner();
        const sAdditionalDestroyParams params{areaOf(beam), random_() % 2 == 0};
        switch (random_() % 5) {
            case 0: return WoodBreaker().createBrokesFromPolygonAndPTD(beam, point, direction, params);
            case 1: return WoodBreaker().createBrokesFromPolygonAndPTDbyBomb(beam, point, params);
            case 2: return GlassBreaker().createBrokesFromPolygonAndPTD(beam, point, direction, params);
            case 3: return GlassBreaker().createBrokesFromPolygonAndPTDbyBomb(beam, point, params);
            default: return MetalBreaker().createBrokesOfSlicingPolygonAndPTD(beam, point, direction);
        }
    }

    /// Checked without the game's own polygon test, which is what let the piece through.
    static void expectSound(const Polygon& outline) {
        ASSERT_THAT(outline.size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const b2Vec2 corner = outline[(i + 1) % outline.size()];
            // Neighbouring edges may run straight on, within rounding, but must not turn inwards.
            ASSERT_GE(b2Cross(corner - outline[i], outline[(i + 2) % outline.size()] - corner), -1e-5f);
        }
        // With a density of 1 the mass equals the area, so this also sets the least size of a
        // piece.
        b2MassData mass;
        makePolygonShape(outline).value().ComputeMass(&mass, 1);
        ASSERT_GT(mass.mass, 0.049f);
    }

    // Breaks every piece again until the generations run out. A failed assertion leaves only the
    // function it is in, so HasFailure is what stops the rest of the recursion.
    void breakOverAndOver(const sPolygonBodyBrokeDef& beam, int generations) {
        if (generations == 0 || HasFailure()) return;
        const Pieces pieces = breakSomehow(beam);
        cuts += pieces.size() > 1;
        float total = 0;
        for (const auto& piece : pieces) {
            expectSound(piece.slice.physicsVertices);
            // The whole beam lay at the origin, so a piece's place is also its place on the picture.
            ASSERT_LT(b2Distance(b2Mul(b2Rot(piece.angle), piece.slice.pictureOffset), piece.center), 1e-4f);
            total += areaOf(piece);
            breakOverAndOver(piece, generations - 1);
        }
        // Pieces may cover less than the beam they came from, but never more.
        ASSERT_LE(total, areaOf(beam) + 1e-4f);
    }

    // Counts the breaks that gave several pieces; the test needs many, or it would pass without
    // having cut anything.
    int cuts = 0;

private:
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random_{7};
};

TEST_F(RandomCuts, NeverGainAreaAndAlwaysGiveConvexPieces) {
    for (int round = 0; round < 3600; ++round) {
        sPolygonBodyBrokeDef beam = beamOfLength(1 + round % 18);
        beam.angle = round % 5 ? between(-4, 4) : 0;
        breakOverAndOver(beam, 5);
    }
    EXPECT_GT(cuts, 10000);
}

}  // namespace
