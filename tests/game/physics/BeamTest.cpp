/*
 * Drives small simulated levels through the WorldTest fixture to pin down how beams and their
 * joints answer hits, cuts, blasts, falls, fire and frost. A test fills `level`, calls start() to
 * build it, acts on a beam directly or through a bomb, and then reads back score, sounds, sprites,
 * particles and pieces. The value returned when something is added to the level is the id that
 * beam(), body() and level.join() take, and the body added first has id 1. Tests that loop over
 * cases empty `level` and start again for each case, so every expected score counts from zero.
 * Sizes in names are three to a world unit: a 1x18 beam is 6 units long.
 */
#include <numeric>

#include "render/Renderer.h"
#include "support/WorldTest.h"
#include "toolkit/render/ParticleSystemQuadScale.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

namespace {

using Beams = WorldTest;

// The rows sit on both sides of each limit: wood shrugs off 29, cracks at 30 and breaks at 75,
// while glass goes from whole at 14 straight to broken at 15. Every row gets a fresh beam and a
// single hit, so damage from one row cannot add to the next.
TEST_F(Beams, AHitIsShruggedOffCracksOrBreaksByItsStrength) {
    const struct {
        const char* material;
        float impulse;
        const char* frame;  // null once broken
        int score;
        const char* sound;     // without its running number; null for silence
        std::size_t flinders;  // as it cracks, and again as it breaks
    } cases[] = {
        {"wood", 29, "wood_beam_1x12", 0, "beam_wood_hit_", 0},
        {"wood", 30, "wood_beam_1x12_dam", 0, "beam_wood_hit_", 1},
        {"wood", 75, nullptr, 30, "beam_wood_destruction_", 2},
        {"stone", 99, "stone_beam_1x12_dam", 0, "beam_stone_hit_", 1},
        {"stone", 100, nullptr, 50, "beam_stone_destruction_", 2},
        {"glass", 14, "glass_beam_1x12", 0, "beam_glass_hit_", 0},
        {"glass", 15, nullptr, 20, "beam_glass_destruction_", 2},
        {"metal", 50, "metal_beam_1x12", 0, "beam_metal_hit_", 0},
        {"metal", 20000, "metal_beam_1x12", 0, nullptr, 0},
        {"ice", 4, "ice_beam_1x12", 0, "beam_ice_hit_", 0},
        {"ice", 5, nullptr, 30, "beam_ice_destruction_", 1},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << hit.material << ' ' << hit.impulse);
        // The ice row has no level material of its own: it is built as wood and frozen after
        // start(). The string_view makes the comparison go by text; two `const char*` would be
        // compared by address.
        const bool ice = std::string_view(hit.material) == "ice";
        level = {};
        level.plank(ice ? "wood" : hit.material, 12, 0);
        start();
        if (ice) beam(1).makeFrozen();
        game.moveClock(1);
        // Clears what starting and freezing may have played, since the check below accepts exactly
        // one sound from the hit, or none.
        game.forgetSounds();
        // The impulse is handed to the beam directly rather than produced by a real impact, which
        // is what lets the rows test exact limits such as 99 against 100.
        beam(1).operateCollision({&beam(1), {0, 0}, hit.impulse, {0, -1}});
        EXPECT_EQ(piecesOf(beam(1)).empty(), hit.frame != nullptr);
        EXPECT_EQ(rules->getScoresInGameWorld(), hit.score);
        // The expected list repeats one picture name `flinders` times: wood at 75 needs two
        // entries of flinders_wood.png, and 0 needs an empty list.
        EXPECT_EQ(effectsTagged(17, kGlOver),
                  std::vector<std::string>(hit.flinders, engine::format("flinders_%s.png", hit.material)));
        if (hit.sound) {
            EXPECT_THAT(
                game.effectsPlayed(),
                testing::ElementsAre(testing::StartsWith(std::string("sounds/gameplay/beam_sound/") + hit.sound)));
        } else {
            EXPECT_THAT(game.effectsPlayed(), testing::IsEmpty());
        }
        if (hit.frame) {
            EXPECT_EQ(beam(1).getSpriteFrameName(), hit.frame);
        }
    }
}

// The strength that breaks the whole beam is used again on one of its pieces, and the score adds
// up over both breaks: wood gives 30 and then 30 + 15 = 45, stone 75, glass 30. The whole scores
// are even, so the integer halving loses nothing.
TEST_F(Beams, APieceScoresHalfOfWhatItsWholeBeamDid) {
    const struct {
        const char* material;
        float destroyLimit;
        int whole;
    } cases[] = {{"wood", 75, 30}, {"stone", 100, 50}, {"glass", 15, 20}};
    for (const auto& [material, limit, whole] : cases) {
        SCOPED_TRACE(material);
        level = {};
        level.plank(material, 18, 0, 4);
        start();
        beam(1).operateCollision({&beam(1), {0, 0}, limit, {0, -1}});
        ASSERT_EQ(rules->getScoresInGameWorld(), whole);
        Beam* piece = nullptr;
        // Pieces come as PolygonBody and some may be no Beam; the cast yields null for those, and
        // the first piece that passes is kept.
        for (PolygonBody* candidate : piecesOf(beam(1)))
            if (!piece) piece = dynamic_cast<Beam*>(candidate);
        ASSERT_TRUE(piece) << "a large piece is a beam again";
        piece->operateCollision({piece, {0, 0}, limit, {0, -1}});
        EXPECT_EQ(rules->getScoresInGameWorld(), whole + whole / 2);
    }
}

// An impulse of 1000 is far beyond the 15 that breaks bare glass, so the bomb is what spares the
// beam. The collision must still report true.
TEST_F(Beams, OneThatCarriesABombIsSparedByHits) {
    level.plank("glass", 12, 0);
    start();
    place(eBombTypes::Default, {0, 0.2f});
    EXPECT_TRUE(beam(1).operateCollision({&beam(1), {0, 0}, 1000, {0, -1}}));
    EXPECT_FALSE(beam(1).getIsDestroyed());
}

TEST_F(Beams, ABreakWithoutPiecesLeavesTheBeamStandingAndCounted) {
    level.post("metal", 9, 0);
    start();
    beam(1).destroyBeamWithPTD({0, 0}, {1, 0});
    // Stepping frames before the checks gives a delayed removal or a recount of the height the
    // chance to show. The post is 9 / 3 = 3 units high, which is the height expected to remain.
    game.stepFrames(2);
    EXPECT_FALSE(beam(1).getIsDestroyed());
    EXPECT_NEAR(rules->getCurrentHeight(), 3, 0.05f);
}

TEST_F(Beams, FallsHarmOnlyAfterTheFirstBlastAndNeverOnTheBareGround) {
    // The slab is 12 units wide and centred on 4, so it reaches from -2 to 10. The planks at 2 and
    // 6 come down on it, while the one at -4 covers -5 to -3 and meets the bare ground. The bomb
    // goes on the short wooden plank at -7, away from all three.
    level.add("static_slab_36x1", {4, 0.2f});
    const int early = level.plank("glass", 6, 2, 3);
    const int onSlab = level.plank("glass", 6, 6, 30);
    const int onGround = level.plank("glass", 6, -4, 30);
    level.plank("wood", 3, -7);
    start();
    // The low plank has to land within this wait and the high ones after the blast; change the
    // heights or the waits and the test may no longer tell early falls from late ones.
    game.wait(2);
    blast(eBombTypes::Fire, {-7, 0.2f});
    game.wait(3);
    EXPECT_FALSE(beam(early).getIsDestroyed());
    EXPECT_TRUE(beam(onSlab).getIsDestroyed());
    EXPECT_FALSE(beam(onGround).getIsDestroyed());
}

TEST_F(Beams, FragmentsShowExactlyTheirPartOfThePicture) {
    const auto picture = [] {
        engine::Director::instance().draw();
        return engine::Renderer::instance().readPixels();
    };
    // Compares the largest difference among the three colour channels, ignoring alpha, and lets
    // small deviations of up to 12 pass.
    const auto differs = [](engine::Color4 a, engine::Color4 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 12;
    };
    level.add("stone_beam_1x18", {0, 4}, 25);
    start();
    // Pausing before the first picture keeps the beam and its pieces in one pose, so that a
    // difference between the pictures comes from the cutting and not from movement.
    world->setPause(true);
    // Each piece's outline is drawn along the cuts on purpose.
    beam(1).getBorderSprite()->setVisible(false);
    const auto whole = picture();

    beam(1).sliceBeamWithPTD({-1, 0}, {0.3f, 1});
    dynamic_cast<Beam&>(*piecesOf(beam(1)).at(0)).sliceBeamWithPTD({0.2f, 0}, {1, 1});
    // Five is the beam itself, the two pieces of the first cut and the two of the second. Beams
    // that were cut stay in the array, which lets the loop below reach the pieces through their
    // parents.
    ASSERT_EQ(world->getBeamsArray().size() + world->getDyingFragmentsArray().size(), 5u);
    for (const Beam* parent : world->getBeamsArray())
        for (const PolygonBody* piece : piecesOf(*parent))
            if (piece->getBorderSprite()) piece->getBorderSprite()->setVisible(false);

    const auto broken = picture();
    // The beam covers some 10 000 pixels; only one here and there on an edge may fall the other way.
    EXPECT_LT(std::inner_product(whole.begin(), whole.end(), broken.begin(), 0, std::plus(), differs), 20);
}

TEST_F(Beams, ABurningOneCarriesItsFlamesAsItFallsAndChars) {
    level.plank("wood", 12, 0, 6);
    start();
    game.forgetSounds();
    beam(1).startBurn();
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre("sounds/gameplay/beam_sound/beam_burning.mp3"));
    game.wait(0.6f);
    ASSERT_LT(beam(1).getB2Vec2Position().y, 5.5f) << "it falls";
    // Without this the loop below would pass on an empty array.
    ASSERT_FALSE(beam(1).getParticlesArray().empty());
    // The plank lies flat, so its flames keep to its height.
    const float reach = 0.25f * PlatformParams::PTM_Ratio_Current();
    for (const ParticleSystemQuadScale* flames : beam(1).getParticlesArray())
        EXPECT_NEAR(flames->getPosition().y, beam(1).getScreenPosition().y, reach);

    game.wait(1);
    const engine::Color3 wood = beam(1).getSprite()->getColor();
    // Taking the brightest channel means that red, green and blue must all have dropped below 190.
    EXPECT_LT(std::max({wood.r, wood.g, wood.b}), 190) << "it darkens as it burns";
}

TEST_F(Beams, TheFrostEndsAfterASecondWhileErosionFlamesBurnOn) {
    level.plank("stone", 12, 0);
    start();
    // Counts the beam's effects with this tag that are still active; 20 marks the frost and 19 the
    // erosion flames.
    const auto riding = [this](int tag) {
        return std::ranges::count_if(beam(1).getParticlesArray(), [tag](const ParticleSystemQuadScale* effect) {
            return effect->getTag() == tag && effect->isActive();
        });
    };
    beam(1).makeFrozen();
    game.wait(0.3f);
    beam(1).startErosion();
    ASSERT_GT(riding(20), 0);
    ASSERT_GT(riding(19), 0);

    // Frost began 0.3 seconds before the erosion, so it is 1.3 seconds old after this wait. Both
    // were seen active just before, which proves that they overlapped.
    game.wait(1);
    ASSERT_TRUE(beam(1).getIsErosion());
    EXPECT_EQ(riding(20), 0) << "the frost has ended";
    EXPECT_GT(riding(19), 0) << "the beam still chars";
    // The array must hold nothing but active flames: a frost effect that had stopped but was still
    // listed would fail here.
    EXPECT_EQ(std::ssize(beam(1).getParticlesArray()), riding(19));
}

TEST_F(Beams, AreOutlinedInNavyAndGlassInABluerOneThatItsPiecesKeep) {
    constexpr engine::Color3 kNavy{10, 21, 79};
    constexpr engine::Color3 kGlassBlue{12, 50, 125};
    const int glass = level.plank("glass", 12, 0);
    const int wood = level.plank("wood", 12, 0, 2);
    start();
    EXPECT_EQ(beam(wood).getBorderSprite()->getColor(), kNavy);
    EXPECT_EQ(beam(glass).getBorderSprite()->getColor(), kGlassBlue);
    beam(glass).sliceBeamWithPTD({0, 0}, {0, 1});
    ASSERT_EQ(piecesOf(beam(glass)).size(), 2u);
    for (const PolygonBody* piece : piecesOf(beam(glass))) EXPECT_EQ(piece->getBorderSprite()->getColor(), kGlassBlue);
}

TEST_F(Beams, DebrisFadesAwayWhileLargePiecesStay) {
    level.plank("glass", 4, -3);
    level.plank("wood", 18, 3);
    start();
    place(eBombTypes::Default, {-3, 0.2f});
    blast(eBombTypes::Default, {3, 0.2f});
    ASSERT_FALSE(world->getDyingFragmentsArray().empty());
    game.wait(12);
    // Faded debris may stay listed; losing its sprite is what counts as gone.
    for (const PolygonBody* debris : world->getDyingFragmentsArray()) EXPECT_FALSE(debris->getSprite());
    EXPECT_TRUE(world->hasBeamsForBombs());
}

class Hinges : public WorldTest {
protected:
    /// An arm 6 long, held out level from its left end at (-3, 8).
    void hangArm(const char* joint) {
        // The arm must be added first, because the join below names it by the literal id 1. Its
        // centre at -0.1 puts its ends at -3.1 and 2.9, so the pin at -3 lies just inside the left
        // end.
        level = {};
        level.add("wood_beam_1x18", {-0.1f, 8});
        level.join(joint, {-3, 8}, 1, level.add("static_block_2x2", {-3, 8}));
        start();
    }
};

TEST_F(Hinges, TurnAsFarAndShowAsTheirNamesSay) {
    const struct {
        const char* joint;
        float least, most;
        bool shown;
    } cases[] = {{"joint_revolute_360-vis", 45, 180, true},
                 {"joint_revolute_pin20deg", 18, 23, true},
                 {"joint_revolute_00-invis", -3, 3, false},
                 {"joint_weld_welding", -3, 3, true}};
    for (const auto& [joint, least, most, shown] : cases) {
        hangArm(joint);
        game.wait(2);
        // Angles grow as the free right end sinks. The lower bound of 45 proves that the free
        // hinge really swings, while the 20-degree pin must stop between 18 and 23.
        EXPECT_THAT(beam(1).getDegressAngle(), testing::AllOf(testing::Gt(least), testing::Lt(most))) << joint;
        const Joint& pin = *world->getJointsArray().at(0);
        EXPECT_EQ(pin.getSprite()->isVisible(), shown) << joint;
        EXPECT_NEAR(pin.getSprite()->getRotation(), beam(1).getSprite()->getRotation(), 0.5f)
            << "it turns with its arm";
    }
}

TEST_F(Hinges, ShowTheirPinWhereTheirBeamsMeetAsTheyFall) {
    // Each beam is 3 units long, so they meet end to end at x = 0. Nothing else holds them, and
    // the pair falls together.
    level.join("joint_revolute_360-vis", {0, 8}, level.add("wood_beam_1x9", {-1.5f, 8}),
               level.add("wood_beam_1x9", {1.5f, 8}));
    start();
    game.wait(0.5f);
    const Joint& pin = *world->getJointsArray().at(0);
    ASSERT_LT(pin.getB2Vec2Position().y, 7.5f) << "the pair falls";
    EXPECT_LT((pin.getSprite()->getPosition() - pin.getScreenPosition()).length(), 1);
}

TEST_F(Hinges, LockWhenFrozen) {
    hangArm("joint_revolute_360-vis");
    beam(1).makeFrozen();
    game.wait(2);
    EXPECT_NEAR(beam(1).getDegressAngle(), 0, 3);
}

TEST_F(Hinges, StayWithThePieceThatHoldsTheirPin) {
    // The weld sits deeper inside the arm than the reach within which a piece's edge keeps one.
    for (const char* joint : {"joint_revolute_00-vis", "joint_weld_welding"}) {
        hangArm(joint);
        // Holding a reference keeps the old joint readable after the cut has destroyed it.
        const engine::Retained<Joint> old = world->getJointsArray().at(0);
        beam(1).sliceBeamWithPTD({0, 0}, {0, 1});
        EXPECT_TRUE(old->getIsDestroyed()) << joint;
        EXPECT_FALSE(old->getSprite()) << joint << ": only the piece's own is shown";
        const auto pieces = piecesOf(beam(1));
        ASSERT_EQ(pieces.size(), 2u) << joint;
        // Cutting at the arm's middle leaves pieces centred near -1.6 and 1.4; the left one
        // contains the pin and must own one joint, the right one none.
        for (const PolygonBody* piece : pieces)
            EXPECT_EQ(piece->getJointsArray().size(), piece->getB2Vec2Position().x < 0 ? 1u : 0u) << joint;
    }
}

/// Counts a beam's pieces, and removes the joints that a breaking beam hands it, noting them.
class JointsWatch : public FragmentCreatingProtocol {
public:
    void createFragmentFromPolygonBodyDef(const PolygonBody*, const sPolygonBodyBrokeDef&, const sBombParameters*,
                                          std::span<const sJointCreate>) override {
        ++pieces;
    }
    void removeAssignedJointsFromDestroingBody(std::span<Joint* const> joints) override {
        for (Joint* joint : joints) {
            // The flag is noted before remove(), which would otherwise hide whether the beam had
            // already destroyed the joint.
            handed.emplace_back(joint, joint->getIsDestroyed());
            joint->remove();
        }
    }

    int pieces = 0;
    /// Each joint, and whether it was already gone.
    std::vector<std::pair<Joint*, bool>> handed;
};

TEST_F(Hinges, OfABreakingBeamAreHandedToWhatTakesItsPiecesAndRemovedThere) {
    const int block = level.add("static_block_2x2", {3, 8});
    start();
    // Declared before the beam that is given its address, so it is destroyed after the test lets
    // go of that beam.
    JointsWatch watch;
    auto* batch = dynamic_cast<SpriteBatchNodeEXT*>(body(block).getSprite()->getParent());
    const engine::Retained<Beam> arm =
        Beam::beamWithNameAndParameters("wood_beam_1x9", &world->getWorld(), batch, &watch);
    ASSERT_TRUE(arm);
    // The beam spans 3 to 6 and the block about 2.67 to 3.33, so the pin at 3.2 lies within both.
    arm->setB2Vec2Position({4.5f, 8});
    arm->setActiveBody(true);
    const engine::Retained<Joint> pin = Joint::createWithParameters(
        "joint_revolute_360-vis", {3.2f, 8}, body(block).getBody(), arm->getBody(), &world->getWorld(), batch);
    ASSERT_TRUE(pin);

    // The cut is in the beam's own coordinates: {0, 0} is its middle, though it stands at (4.5,
    // 8).
    arm->sliceBeamWithPTD({0, 0}, {0, 1});
    ASSERT_EQ(watch.pieces, 2);
    EXPECT_THAT(watch.handed, testing::ElementsAre(std::pair{pin.get(), false}));
    EXPECT_TRUE(pin->getIsDestroyed());
}

TEST_F(Hinges, InARingLetTheBuildingSleepAndCrack) {
    const int left = level.post("wood", 9, -1.5f);
    const int right = level.post("wood", 9, 1.5f);
    const int top = level.add("wood_beam_1x12", {0, 2.8f});
    const int rail = level.add("wood_beam_1x12", {0, 1});
    level.join("joint_revolute_360-vis", {-1.5f, 2.8f}, left, top);
    level.join("joint_revolute_20-vis", {1.5f, 2.8f}, top, right);
    level.join("joint_revolute_360-vis", {1.5f, 1}, right, rail);
    level.join("joint_revolute_00-vis", {-1.5f, 1}, rail, left);
    start();
    // Debris waits for this: the ground ties everything that lies on it into one island.
    EXPECT_TRUE(game.waitUntil([this] { return isEverythingAsleep(); }, 3));
    // An impulse of 40 lies between wood's limits of 30 and 75, so the beam cracks without
    // breaking and the ring stays whole.
    beam(top).operateCollision({&beam(top), {0, 0}, 40, {0, -1}});
    EXPECT_EQ(beam(top).getSpriteFrameName(), "wood_beam_1x12_dam");
}

}  // namespace
