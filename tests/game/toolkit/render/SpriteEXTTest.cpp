/*
 * Draws polygon sprites through one batch and judges them mostly by counting painted pixels, which
 * ties the geometry, the atlas and the renderer together. The fixture supplies a texture frame and
 * a batch already on screen, and the sprites are added to that batch. Other tests read vertices
 * and atlas indices directly, and the last one steps a particle effect by hand.
 */
#include "toolkit/render/SpriteEXT.h"

#include <cmath>

#include "core/Value.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "support/GameTest.h"
#include "toolkit/render/ParticleSystemQuadScale.h"
#include "toolkit/render/SpriteBatchNodeEXT.h"

namespace {

using engine::Vec2;

class PolygonSprites : public GameTest {
protected:
    PolygonSprites() : GameTest({.host = {.width = 320, .height = 240}}) {
        ResourcesManager::sharedManager()->loadGameWorldResourcesCommon();
        frame = engine::frameCache::get("metal_beam_1x3.png");
        batch = show(SpriteBatchNodeEXT::createWithTexture(frame->getTexture(), 0));
    }

    /// A regular polygon of one opaque colour in the middle of the screen.
    SpriteEXT* addRegularPolygon(int corners, float radius) {
        // Every corner gets the same texture coordinate, the middle of the frame, so the whole
        // polygon samples one spot and has one colour. Dividing by the texture size turns it into
        // the 0 to 1 range.
        const Vec2 texel = frame->getRect().center();
        const engine::Size texture = frame->getTexture()->getSize();
        V3F_C4B_T2F_Polygon polygon;
        for (int i = 0; i < corners; ++i) {
            const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(corners);
            polygon.vertices[i] = {radius * std::cos(angle), radius * std::sin(angle), 0, {},
                                   texel.x / texture.width,  texel.y / texture.height};
        }
        SpriteEXT* sprite = SpriteEXT::createWithTexture(frame->getTexture(), polygon, corners);
        sprite->setPosition({160, 120});
        batch->addChild(sprite);
        return sprite;
    }

    // Draws a fresh frame before reading, so changes made just before the call are included. The
    // count relies on a background without blue.
    static long paintedPixels() {
        engine::Director::instance().draw();
        return std::ranges::count_if(engine::Renderer::instance().readPixels(),
                                     [](engine::Color4 pixel) { return pixel.b > 0; });
    }

    engine::SpriteFrame* frame;
    SpriteBatchNodeEXT* batch;
};

TEST_F(PolygonSprites, EveryCornerCountFillsItsWholeOutline) {
    for (int corners = 3; corners <= 8; ++corners) {
        SpriteEXT* sprite = addRegularPolygon(corners, 100);
        // A regular polygon with n corners and radius r covers n / 2 * r * r * sin(2 * pi / n).
        // With r = 100 that is 20,000 for a square and about 12,990 for a triangle; the tolerance
        // absorbs pixels along the edges.
        EXPECT_NEAR(paintedPixels(), corners * 5000 * std::sin(2 * engine::kPi / corners), 150) << corners;
        sprite->removeFromParent();
    }
    EXPECT_EQ(paintedPixels(), 0);
}

TEST_F(PolygonSprites, FollowTheirNodeAndSurviveALostContext) {
    SpriteEXT* sprite = addRegularPolygon(4, 100);
    const long whole = paintedPixels();
    sprite->setVisible(false);
    EXPECT_EQ(paintedPixels(), 0);
    sprite->setVisible(true);
    game.loseContext();
    EXPECT_EQ(paintedPixels(), whole);
    sprite->setScale(0.5f);
    // Half the scale on both axes leaves a quarter of the area, about 5,000 of 20,000 pixels.
    EXPECT_NEAR(paintedPixels(), whole / 4.0, 100);
}

TEST_F(PolygonSprites, ABorderMovesEveryEdgeOutwardsAndATintIsPremultiplied) {
    auto* square = engine::make<engine::SpriteFrame>(frame->getTexture(), engine::Rect{{}, {40, 20}});
    SpriteEXT* sprite = SpriteEXT::createWithSpriteFrame(square, 1.5f, 2, false);
    const auto& corners = sprite->getPolygon().vertices;
    // The scale applies before the border: 20 * 1.5 + 2 = 32 across and 10 * 1.5 + 2 = 17 up.
    EXPECT_FLOAT_EQ(corners[0].x, -32);
    EXPECT_FLOAT_EQ(corners[2].y, 17);
    // A rectangle has four corners, and the unused vertices repeat the last of them.
    EXPECT_EQ(corners[7], corners[3]);

    sprite->setColor({200, 100, 50});
    sprite->setOpacity(128);
    // Each channel is multiplied by 128 / 255, so 200 becomes 100. Looking at vertex 7 shows that
    // the repeated vertices are coloured too.
    EXPECT_EQ(sprite->getPolygonTransformed().vertices[7].color, (engine::Color4{100, 50, 25, 128}));
}

TEST_F(PolygonSprites, ABatchGrowsUntilItsIndicesRunOutAndStaysOneDrawCall) {
    const SpriteEXT* last = nullptr;
    for (int i = 0; i < TextureAtlasEXT::kMaxCapacity; ++i) last = addRegularPolygon(3, 2);
    // The atlas is full, so this sprite gets no index and one error is logged.
    EXPECT_EQ(addRegularPolygon(3, 100)->getAtlasIndex(), -1);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1);

    batch->removeChild(batch->getChildren()[3]);
    // Removing one sprite moves all later ones down a place, which also frees the slot used by the
    // next polygon.
    EXPECT_EQ(last->getAtlasIndex(), TextureAtlasEXT::kMaxCapacity - 2);
    addRegularPolygon(4, 100);
    // The refused triangle would stick out past this square by several hundred pixels, so the
    // count also shows that it is not painted.
    EXPECT_NEAR(paintedPixels(), 20'000, 150);
    EXPECT_EQ(engine::Renderer::instance().getDrawCalls(), 1);
}

TEST_F(PolygonSprites, ASpriteThatOutlivesItsBatchIsDetached) {
    // These references keep the sprites alive after their parent lets go of them.
    const engine::Retained<SpriteEXT> kept = addRegularPolygon(3, 100);
    const engine::Retained<SpriteEXT> moved = addRegularPolygon(3, 50);
    EXPECT_EQ(kept->getBatchNodeEXT(), batch);
    EXPECT_EQ(moved->getAtlasIndex(), 1);

    kept->removeFromParent();
    EXPECT_EQ(kept->getBatchNodeEXT(), nullptr);
    EXPECT_EQ(kept->getAtlasIndex(), -1);
    EXPECT_EQ(moved->getAtlasIndex(), 0);

    batch->removeFromParent();  // the last reference to the batch
    // `batch` must not be used after this point. The sprite was still its child, so the batch has
    // to clear the link as it goes.
    engine::Director::instance().step();
    EXPECT_EQ(moved->getBatchNodeEXT(), nullptr);
    EXPECT_EQ(moved->getAtlasIndex(), -1);
}

TEST_F(PolygonSprites, AScaledEffectWaitsItsDelayEveryTimeItStarts) {
    const engine::Dictionary definition{
        {"maxParticles", "10"}, {"particleLifespan", "1"}, {"duration", "-1"}, {"speed", "50"}};
    ParticleSystemQuadScale* effect = ParticleSystemQuadScale::createWithParams(definition, frame, 2);
    // The scale of 2 doubles the speed of 50, which was given as text.
    EXPECT_EQ(effect->getDefinition().speed.value, 100);
    effect->setStartDelay(0.5f);
    for (int run = 0; run < 2; ++run) {
        // Two steps of 0.25 use up the delay exactly and may emit nothing; the third emits. The
        // reset must bring back both the empty state and the full delay for the second run.
        effect->update(0.25f);
        effect->update(0.25f);
        EXPECT_EQ(effect->getParticleCount(), 0);
        effect->update(0.25f);
        EXPECT_GT(effect->getParticleCount(), 0);
        effect->resetSystem();
    }
}

}  // namespace
