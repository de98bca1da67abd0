/*
 * Checks what the player sees around the building: scenery that shifts with a pan, the foreman's
 * dashed line and the bounds of the lens. The first two start a world and watch its nodes as the
 * view moves or time passes, while the lens is tested by itself.
 */
#include "gameplay/world/MainHeroInGame.h"
#include "render/FrameCache.h"
#include "support/WorldTest.h"

namespace {

using engine::Vec2;
using WorldView = WorldTest;

TEST_F(WorldView, DistantSceneryLagsBehindAPanAndComesBack) {
    start();
    // Searches from the back, so when several visible sprites share the picture the last one found
    // is taken.
    const auto layerOf = [](const char* frameName) {
        const auto sprites = playtest::findAllVisible<engine::Sprite>();
        return *std::ranges::find(sprites.rbegin(), sprites.rend(), engine::frameCache::get(frameName),
                                  &engine::Sprite::getFrame);
    };
    engine::Node* background = world->getParent();
    const Vec2 home = background->getPosition();
    for (const auto& [frameName, lag] : {std::pair{"background2.png", 90.0f}, {"background1.png", 70.0f}}) {
        const engine::Node* layer = layerOf(frameName);
        const Vec2 rest = layer->getPosition();
        background->setPosition(home + Vec2{-100, 0});
        // A pan of 100 to the left moves one picture 90 to the right and the other 70.
        EXPECT_LT((layer->getPosition() - rest - Vec2{lag, 0}).length(), 0.01f) << frameName;
        background->setPosition(home);
        EXPECT_EQ(layer->getPosition(), rest) << frameName;
    }
}

TEST_F(WorldView, TheForemanDrawsHisLineDashByDashOnceHeHasArrived) {
    start();
    world->getMainHero()->start();
    const auto dashes = world->getMainHero()->getChildren().front()->getChildren();
    game.wait(1.9f);
    // Nothing is drawn at 1.9 seconds. At 2.2 the first dash is there and the last is not, so the
    // dashes can't have appeared together.
    EXPECT_EQ(dashes.front()->getOpacity(), 0);
    game.wait(0.3f);
    EXPECT_EQ(dashes.front()->getOpacity(), 255);
    EXPECT_EQ(dashes.back()->getOpacity(), 0);
    EXPECT_TRUE(game.waitUntil([&] { return dashes.back()->getOpacity() == 255; }, 5));
}

TEST_F(WorldView, TheLensKeepsWhatItCapturesOnTheScreen) {
    auto* lens = engine::make<Lens>(100, 100);
    // At scale 2 the lens of 100 captures 50 points, so its origin can go no further right than
    // 1280 - 50 = 1230. The offset is the kept origin minus the wanted one: 0 + 30 = 30 and 1230 -
    // 1250 = -20.
    lens->setLensScale(2);
    lens->setOrigin({-30, 40});
    EXPECT_EQ(lens->getOrigin(), (Vec2{0, 40}));
    EXPECT_EQ(lens->getOffsetForRightShow(), (Vec2{30, 0}));
    lens->setOrigin({1250, 40});
    EXPECT_EQ(lens->getOrigin(), (Vec2{1230, 40}));
    EXPECT_EQ(lens->getOffsetForRightShow(), (Vec2{-20, 0}));
}

}  // namespace
