/*
 * Sets off each kind of bomb on a lone wooden post and checks what appears: the sound, the
 * particle effects, the explosion sprites, and the blending they are drawn with. The table kShows
 * holds what is expected a quarter of a second after the blast, and the Blasts fixture finds the
 * world's batches by blend function and turns their children into lists that can be compared. A
 * bomb's position is read while it is still placed, before explode(), because later offsets are
 * measured from it. The remaining tests follow single sprites through time: freeze spikes,
 * fireballs, drifting fire leaves, and the laser line at two screen sizes.
 */
#include <algorithm>
#include <tuple>

#include "core/Text.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "scene/ParticleBatchNode.h"
#include "scene/Sprite.h"
#include "support/WorldTest.h"
#include "toolkit/render/ParticleSystemQuadScale.h"

namespace {

using enum eBombTypes;

enum class Blend { Normal, Additive };
using enum Blend;

struct Effect {
    int tag;
    const char* frame;
    Blend blend;
    float startDelay = 0;

    // Ordering and equality share this key, so sorted lists line up entry by entry. The
    // string_view compares frame names by text instead of by address, and the delay is compared
    // exactly.
    auto key() const { return std::tuple(tag, std::string_view(frame), blend, startDelay); }
    bool operator<(const Effect& other) const { return key() < other.key(); }
    bool operator==(const Effect& other) const { return key() == other.key(); }
};

// GoogleTest finds this overload by its name and argument type and uses it to print an effect when
// a comparison fails.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << "{" << effect.tag << " " << effect.frame << (effect.blend == Additive ? " additive" : " normal") << " "
         << effect.startDelay << "}";
}

/// What a blast shows a quarter of a second after it went off on a lone wooden post, the post's own effects too.
struct Show {
    eBombTypes kind;
    const char* sound;  // in the explosion sounds
    std::vector<Effect> effects;
    int sprites = 0;  // in the explosion sprite batch of `spriteBlend`; none in the other
    Blend spriteBlend = Normal;
    float leafScale = 0;  // of the skin scale, for the fireballs; 0 where the sprites are no fireballs
    float spread = 0;     // world units
    engine::Color3 leafTint = engine::kWhite;
};

// Has to stand before kShows, which copies it while being initialised; objects like these in one
// source file are initialised in order of definition.
const Effect kFlash{2, "spotlight_particle.png", Additive};

const Show kShows[] = {
    {Default, "bomb_default_explosion.mp3", {kFlash}, 5, Normal, 1, 0.5f},
    {Shrapnel, "bomb_shrapnel_explosion.mp3", {kFlash}, 5, Normal, 1, 0.5f},
    {Powerful, "bomb_powerfull_explosion.mp3", {kFlash}, 12, Normal, 1.2f, 1},
    {Fire,
     "bomb_fire_explosion.mp3",
     {{4, "fire_hole.png", Additive},
      {1, "fire_particle.png", Additive, 0.2f},
      {3, "spotlight_particle.png", Additive, 0.2f},
      {18, "burn_particle.png", Additive}},
     5,
     Additive,
     1,
     1,
     {255, 150, 100}},
    {Super,
     "super_bomb_explosion.mp3",
     {{13, "fire_particle.png", Additive}, {14, "fire_particle.png", Additive}, {19, "fire_particle.png", Additive}},
     12,
     Normal,
     2,
     1.3f},
    {Freeze,
     "bomb_freeze_explosion.mp3",
     {{11, "freeze_particle.png", Additive},
      {5, "soft_particle.png", Additive},
      {12, "freeze_fragment.png", Normal, 1.25f},
      {20, "freeze_particle.png", Additive}},
     6},
    {Laser, "bomb_laser_explosion.mp3", {{15, "laser.png", Additive}, {15, "laser.png", Additive}}, 1},
    {Vacuum,
     "bomb_vacuum_explosion.mp3",
     {{8, "vacuum_sphere.png", Additive},
      {9, "star_particle.png", Additive, 0.4f},
      {10, "star_particle.png", Additive, 0.6f}}},
};

// Used to turn an effect's frame back into a name. A frame used in kShows must be listed here too,
// or the effect is reported as "another frame" and matches no row.
const char* const kFrameNames[] = {
    "spotlight_particle.png", "fire_hole.png",       "fire_particle.png", "burn_particle.png", "freeze_particle.png",
    "soft_particle.png",      "freeze_fragment.png", "laser.png",         "vacuum_sphere.png", "star_particle.png"};

class Blasts : public WorldTest {
protected:
    // Takes options so that a derived fixture can choose the size of the screen.
    explicit Blasts(const playtest::Options& options = {}) : WorldTest(options) {}

    const b2Vec2 spot{0, 1};

    // The bonus adds a super bomb before each start, for the row that places one. The post is 6 /
    // 3 = 2 units high, so `spot` at height 1 is its middle.
    void standPost() {
        player().increaseBonusTypeCountForValue(eBonusTypes::SuperBomb, 1);
        level = {};
        level.post("wood", 6, 0);
        start();
    }

    static engine::BlendFunc blendOf(Blend blend) { return blend == Additive ? kGlAdditive : kGlOver; }
    /// The factors that GL blends with as it draws the batch alone, source and destination; none when nothing is drawn.
    static std::optional<std::pair<GLint, GLint>> blendDrawn(engine::Node& batch) {
        // Draws the batch in a frame of its own and then asks GL for its blend factors, which stay
        // set after drawing until something changes them.
        engine::Renderer& renderer = engine::Renderer::instance();
        renderer.beginFrame();
        batch.visit(renderer, batch.getParent()->nodeToWorldTransform());
        renderer.endFrame();
        // With no draw call the factors would be left over from something else, so nothing is
        // returned, and that equals no expected pair.
        if (renderer.getDrawCalls() == 0 || !glIsEnabled(GL_BLEND)) return std::nullopt;
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        glGetIntegerv(GL_BLEND_DST_RGB, &destination);
        return std::pair(source, destination);
    }
    engine::ParticleBatchNode* particles(Blend blend) const {
        for (engine::ParticleBatchNode* batch : world->getChildrenOfType<engine::ParticleBatchNode>())
            if (batch->getBlendFunc() == blendOf(blend)) return batch;
        return nullptr;
    }
    /// The explosion sprite batch of that blend.
    engine::SpriteBatchNode* explosions(Blend blend) const {
        // The texture that holds the fireball frames identifies the batch. Particle batches are
        // ruled out below, since they can turn up as sprite batches as well.
        const engine::Texture* fireballs = engine::frameCache::get("Boom_01.tga")->getTexture();
        for (engine::SpriteBatchNode* batch : world->getChildrenOfType<engine::SpriteBatchNode>())
            if (batch->getTexture() == fireballs && batch->getBlendFunc() == blendOf(blend) &&
                !dynamic_cast<engine::ParticleBatchNode*>(batch))
                return batch;
        return nullptr;
    }
    std::vector<engine::Sprite*> spritesIn(Blend blend) const {
        engine::SpriteBatchNode* batch = explosions(blend);
        // A batch that cannot be found fails the test even where no sprites are expected; the
        // empty list just lets the caller carry on without a null pointer.
        EXPECT_TRUE(batch);
        return batch ? batch->getChildrenOfType<engine::Sprite>() : std::vector<engine::Sprite*>{};
    }

    /// Every particle effect on stage but the debris of breaking things, which has its own tests.
    std::vector<Effect> effectsOnStage() const {
        std::vector<Effect> effects;
        for (const Blend blend : {Normal, Additive})
            if (const engine::ParticleBatchNode* batch = particles(blend))
                for (const ParticleSystemQuadScale* effect : batch->getChildrenOfType<ParticleSystemQuadScale>()) {
                    if (effect->getTag() == 16 || effect->getTag() == 17 || effect->getTag() == 21) continue;
                    // Looks for the name whose cached frame is the very frame that the effect
                    // uses.
                    const auto named = std::ranges::find(kFrameNames, effect->getFrame(), [](const char* name) {
                        return engine::frameCache::get(name);
                    });
                    effects.push_back({effect->getTag(), named == std::end(kFrameNames) ? "another frame" : *named,
                                       blend, effect->getStartDelay()});
                }
        // The order of the children does not matter, so both this list and the expected one are
        // sorted. Duplicates are kept: the laser needs its two equal effects.
        std::sort(effects.begin(), effects.end());
        return effects;
    }
};

TEST_F(Blasts, EachKindShowsItsOwnEffectsInTheirBatches) {
    for (const Show& show : kShows) {
        SCOPED_TRACE(testing::Message() << "bomb kind " << toInt(show.kind));
        standPost();
        place(show.kind, spot);
        ASSERT_EQ(world->getBombsArray().size(), 1u);
        // Taken now because the explosion uses up the bomb.
        const engine::Vec2 middle = world->getBombsArray().front()->getPosition();
        game.forgetSounds();
        explode();
        std::vector<std::string> blasts;
        // The post can make sounds of its own as it is hit, so the list is narrowed to explosion
        // sounds, of which there must be exactly one.
        std::ranges::copy_if(game.effectsPlayed(), std::back_inserter(blasts), [](const std::string& file) {
            return file.find("/explosion_sounds/") != std::string::npos;
        });
        EXPECT_THAT(blasts, testing::ElementsAre(std::string("sounds/gameplay/explosion_sounds/") + show.sound));
        // Effects with a longer start delay are expected as well, such as the freeze fragments at
        // 1.25 seconds: they are already on stage, waiting to start.
        game.wait(0.25f);

        std::vector<Effect> expected = show.effects;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(effectsOnStage(), expected);

        const Blend other = show.spriteBlend == Normal ? Additive : Normal;
        EXPECT_THAT(spritesIn(other), testing::IsEmpty());
        const std::vector<engine::Sprite*> sprites = spritesIn(show.spriteBlend);
        ASSERT_EQ(sprites.size(), static_cast<std::size_t>(show.sprites));
        // Freeze, laser and vacuum leave the scale at 0, so for them the number of sprites is the
        // last thing checked.
        if (show.leafScale == 0) continue;
        const float reach = show.spread * PlatformParams::PTM_Ratio_Current() + 0.01f;
        // Holds the largest offset of any leaf along either axis. For the powerful bomb, with a
        // spread of 1 unit, no leaf may pass 1 and one at least must pass 0.8; for the default
        // bomb the figures are 0.5 and 0.25.
        float farthest = 0;
        for (const engine::Sprite* leaf : sprites) {
            EXPECT_FLOAT_EQ(leaf->getScale(), show.leafScale * PlatformParams::PHYSIC_SKINS_Scale());
            EXPECT_EQ(leaf->getColor(), show.leafTint);
            const engine::Vec2 offset = leaf->getPosition() - middle;
            EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), reach);
            farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
        }
        // Fire leaves start in the middle and drift; a dozen others reach far out on some axis.
        const float reached = show.kind == Fire ? 0 : show.sprites >= 12 ? 0.8f : 0.5f;
        EXPECT_GT(farthest, reached * reach) << "the leaves are bunched in the middle";
    }
}

TEST_F(Blasts, GlBlendsEachBatchAsItsKindSays) {
    // Colours come premultiplied, so GL adds with (one, one), which is (source alpha, one) on straight colours.
    const std::pair<GLint, GLint> adds{GL_ONE, GL_ONE}, laysOver{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    // These two kinds put their leaves in different batches, the default bomb in the normal one
    // and fire in the additive one, so together they cover both blends.
    for (const eBombTypes kind : {Default, Fire}) {
        SCOPED_TRACE(testing::Message() << "bomb kind " << toInt(kind));
        standPost();
        place(kind, spot);
        explode();
        game.wait(0.25f);
        ASSERT_TRUE(particles(Additive));
        EXPECT_EQ(blendDrawn(*particles(Additive)), adds);
        const Blend leaves = kind == Fire ? Additive : Normal;
        ASSERT_TRUE(explosions(leaves));
        EXPECT_EQ(blendDrawn(*explosions(leaves)), leaves == Additive ? adds : laysOver);
    }
}

TEST_F(Blasts, FreezeSpikesStandOutOfTheBombFromTheirBase) {
    standPost();
    place(Freeze, spot);
    ASSERT_EQ(world->getBombsArray().size(), 1u);
    const engine::Vec2 middle = world->getBombsArray().front()->getPosition();
    explode();
    // By now the spikes have reached the frames of their second stage, by which the loop below
    // recognises them among the other freeze sprites.
    game.wait(0.4f);
    int spikes = 0;
    for (const engine::Sprite* sprite : spritesIn(Normal))
        for (int variant = 0; variant < 3; ++variant)
            if (sprite->getFrame() == engine::frameCache::get(engine::format("freeze_boom_stage2_v%d.png", variant))) {
                ++spikes;
                EXPECT_EQ(sprite->getPosition(), middle);
                // This anchor is the middle of the picture's left edge, so the spike's base sits
                // on the bomb and its whole length points away from it.
                EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0, 0.5f})) << "a spike would cross the middle";
            }
    EXPECT_EQ(spikes, 3);
}

TEST_F(Blasts, FireballsGoOutOneFrameApartAndAllGo) {
    standPost();
    blast(Powerful, spot);
    // Twelve fireballs start 0.024 seconds apart and play 25 frames each: the last starts at 0.264
    // and one lasts 0.6. At 0.62 the first has ended while the last still plays, hence between 1
    // and 11 are left. At 0.884 the last, due to end at 0.864, is gone too.
    constexpr float kLastStarts = 11 * 0.024f, kPlays = 25 * 0.024f;
    game.wait(kPlays + 0.02f);
    EXPECT_THAT(spritesIn(Normal).size(), testing::AllOf(testing::Gt(0u), testing::Lt(12u)));
    game.wait(kLastStarts);
    EXPECT_THAT(spritesIn(Normal), testing::IsEmpty());
}

TEST_F(Blasts, FireLeavesDriftOutToBetweenHalfTheSpreadAndAllOfIt) {
    standPost();
    place(Fire, spot);
    const engine::Vec2 middle = world->getBombsArray().front()->getPosition();
    explode();
    // Keeps the leaves alive after they leave the batch, so that a null parent can be read as the
    // end of a leaf.
    std::vector<engine::Retained<engine::Sprite>> leaves;
    for (engine::Sprite* leaf : spritesIn(Additive)) leaves.emplace_back(leaf);
    ASSERT_EQ(leaves.size(), 5u);

    std::vector<engine::Vec2> last(leaves.size());
    EXPECT_TRUE(game.waitUntil(
        [&] {
            bool anyLeft = false;
            for (std::size_t i = 0; i < leaves.size(); ++i)
                if (leaves[i]->getParent()) {
                    // Overwritten on each check while the leaf is attached, so the value that
                    // remains is the last place where it was seen.
                    last[i] = leaves[i]->getPosition() - middle;
                    anyLeft = true;
                }
            return !anyLeft;
        },
        1));
    const float half = 0.5f * PlatformParams::PTM_Ratio_Current();
    for (const engine::Vec2 offset : last)
        for (const float along : {offset.x, offset.y}) {
            // Fire has a spread of 1 unit, so each axis must end between 0.5 and 1 unit from the
            // middle, on either side. The factor 0.9 allows for a last sighting shortly before the
            // drift was complete.
            EXPECT_GE(std::abs(along), 0.9f * half);
            EXPECT_LE(std::abs(along), 2 * half + 0.01f);
        }
}

struct Screen {
    int width;
    int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

/// A small screen draws the world at fewer pixels to a unit than any picture was made for.
class LaserLine : public Blasts, public testing::WithParamInterface<Screen> {
protected:
    // GetParam() may be called here because GoogleTest sets the parameter before it constructs the
    // fixture.
    LaserLine() : Blasts({.host = {.width = GetParam().width, .height = GetParam().height}}) {}
};

INSTANTIATE_TEST_SUITE_P(Screens, LaserLine, testing::Values(Screen{1280, 720}, Screen{480, 320}));

TEST_P(LaserLine, GrowsAlongTheWholeCutFromTheLineUp) {
    standPost();
    blast(Laser, spot);
    const std::vector<engine::Sprite*> sprites = spritesIn(Normal);
    ASSERT_EQ(sprites.size(), 1u);
    // Retained because its parent is checked, and its content size read, after the line has left
    // the batch.
    const engine::Retained<engine::Sprite> line = sprites.front();
    // The anchor is the middle of the bottom edge: the line lengthens equally to both sides but
    // thickens to one side, upwards from the cut.
    EXPECT_EQ(line->getAnchorPoint(), (engine::Vec2{0.5f, 0}));

    float length = 0, thickness = 0;
    EXPECT_TRUE(game.waitUntil(
        [&] {
            // The peaks of length and thickness are kept separately, since the two need not be
            // reached at the same moment and the final scale may be smaller.
            length = std::max(length, line->getScaleX() * line->getContentSize().width);
            thickness = std::max(thickness, line->getScaleY() * line->getContentSize().height);
            return !line->getParent();
        },
        1));
    // The cut reaches one wave radius to each side of the bomb, converted from world units to
    // screen units. Both this and the thickness follow the scales in use, so the same checks hold
    // on either screen.
    const float cut = 2 * Bomb::getBombParametersOfBombType(Laser).waveRadius * PlatformParams::PTM_Ratio_Current();
    EXPECT_NEAR(length, cut, 0.05f * cut);
    // At its thickest the line is drawn at twice the usual skin scale; 5 percent is allowed for a
    // peak that falls between two checks.
    const float drawn = 2 * PlatformParams::PHYSIC_SKINS_Scale() * line->getContentSize().height;
    EXPECT_NEAR(thickness, drawn, 0.05f * drawn);
}

}  // namespace
