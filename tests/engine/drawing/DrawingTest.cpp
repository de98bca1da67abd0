/*
 * Draws small scenes into an offscreen window and checks the pixels that come back, along with
 * draw calls, logged errors and the answers to touches. The fixture shows an empty stage node,
 * place() hangs nodes on it, and pixel() or frame() draws the scene anew before reading it. The
 * picture used in many cases is red above and blue below, so one look at each half reveals a flip,
 * a wrong offset or a wrong texture region. Files are written into the fixture's asset folder
 * before the engine loads them by name.
 */
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "core/NotificationCenter.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "render/TextureCache.h"
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTexture.h"
#include "support/EngineTest.h"
#include "ui/BitmapLabel.h"
#include "ui/ControlButton.h"
#include "ui/TtfLabel.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{0, 0, 0};
constexpr const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stage = show(make<Node>());
    }

    std::string pathOf(const char* file) { return std::filesystem::path(assets.path()) / file; }

    /// 20 pixels square: red above, blue below.
    SpriteFrame* flag() {
        Image image(20, 20, kBlue);
        std::fill(image.row(0), image.row(10), kRed);
        // The surface borrows the pixels instead of copying them, so the image must outlive it;
        // being declared first, it is destroyed last. A row takes 20 pixels of 4 bytes, which is
        // the pitch of 80.
        const Surface surface(
            SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), 20, 20, 32, 80, SDL_PIXELFORMAT_RGBA32));
        IMG_SavePNG(surface.get(), pathOf("flag.png").c_str());
        return make<SpriteFrame>(textureCache::load("flag.png"), Rect{{}, {20, 20}});
    }

    template <class T>
    T* place(T* node, Vec2 position) {
        node->setPosition(position);
        stage->addChild(node);
        return node;
    }

    std::vector<Color4> frame() {
        director.draw();
        return Renderer::instance().readPixels();
    }
    // Coordinates count from the bottom left, as in the scene, while the pixels arrive with the
    // top row first, so y = 0 reads row kHeight - 1. Each call draws a whole frame; use frame() to
    // examine many pixels of one.
    Color4 pixel(int x, int y) { return frame()[(kHeight - 1 - y) * kWidth + x]; }

    Node* stage = nullptr;
};

TEST_F(DrawingTest, SpritesStandUprightFlipFadeAndShareACall) {
    Retained<SpriteFrame> picture = flag();
    // A sprite stands centred on its position, so this one covers 0 to 20 both ways and y = 15
    // falls in its red upper half.
    place(make<Sprite>(picture), {10, 10});
    place(make<Sprite>(picture), {40, 10})->setFlipY(true);
    place(make<Sprite>(picture), {70, 10})->setOpacity(128);

    EXPECT_EQ(pixel(10, 15), kRed);
    EXPECT_EQ(pixel(10, 5), kBlue);
    EXPECT_EQ(pixel(40, 15), kBlue);
    // Red at opacity 128 over black gives 255 * 128 / 255 = 128, with one step allowed for
    // rounding.
    EXPECT_NEAR(pixel(70, 15).r, 128, 1);
    // Neither the flip nor the opacity may break the batch, because all three sprites use the same
    // texture.
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 1);
}

TEST_F(DrawingTest, AClipHidesWhatLiesOutsideIt) {
    auto* clip = place(make<ClippingNode>(), {10, 20});
    clip->setContentSize({30, 30});
    clip->addChild(make<ColorLayer>(kRed));

    // From (10, 20) a clip of 30 by 30 covers columns 10 to 39 and rows 20 to 49. This is its last
    // corner pixel, and the next two checks step one pixel beyond each edge.
    EXPECT_EQ(pixel(39, 49), kRed);
    EXPECT_EQ(pixel(40, 49), kBackground);
    EXPECT_EQ(pixel(39, 50), kBackground);
}

TEST_F(DrawingTest, TheFrameIsTheSameAfterALostContext) {
    place(make<Sprite>(flag()), {10, 10});
    place(make<TtfLabel>("Пауза", kFont, 22.5f), {160, 200});
    // The shift by 10 puts the centred sprite wholly inside the 20 by 20 texture.
    place(make<RenderTexture>(20, 20), {100, 100})->render(*make<Sprite>(flag()), {1, 0, 0, 1, 10, 10});
    // Confirms that the texture was really filled before the loss; otherwise two equally empty
    // frames would pass the comparison below.
    ASSERT_EQ(pixel(100, 105), kRed);
    const auto before = frame();

    int notices = 0;
    const Subscription subscription(kContextRestoredNotification, nullptr, [&](const Dictionary&) { ++notices; });
    // The old window and its context must be gone before the new one opens, so that nothing drawn
    // later can rely on the old GPU objects. The director is told only once the new context
    // exists.
    window.reset();
    window = desktop::GlWindow::openOffscreen(kWidth, kHeight);
    director.restoreContext();

    EXPECT_TRUE(frame() == before);
    EXPECT_EQ(notices, 1);
}

TEST_F(DrawingTest, ADamagedPictureOrFontIsOneError) {
    flag();
    std::filesystem::copy_file(pathOf("flag.png"), pathOf("cut.png"));
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, so 45 bytes still look
    // like a picture but cannot hold its pixel data.
    std::filesystem::resize_file(pathOf("cut.png"), 45);
    std::ofstream(pathOf("bad.ttf")) << "no font";

    EXPECT_EQ(textureCache::load("cut.png"), nullptr);
    EXPECT_EQ(make<TtfLabel>("text", "bad.ttf", 12)->getContentSize(), Size{});
    // Both failures are reported in the order of the loads, one line each, and the label with the
    // bad font ends up with no size instead of stopping the test.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cut.png"), testing::HasSubstr("bad.ttf")));
}

TEST_F(DrawingTest, APictureDecodedAheadDrawsTheSameAndABadOneIsStillOneError) {
    flag();
    // flag() has already loaded "flag.png", so a copy under a fresh name is needed to exercise the
    // path through prefetch.
    std::filesystem::copy_file(pathOf("flag.png"), pathOf("ahead.png"));
    std::filesystem::copy_file(pathOf("flag.png"), pathOf("cut.png"));
    std::filesystem::resize_file(pathOf("cut.png"), 45);
    // Prefetching must not add error lines of its own: the log checked at the end holds one line
    // for each bad file, in the order in which load() asked for them.
    for (const char* file : {"ahead.png", "cut.png", "missing.png"}) textureCache::prefetch(file);

    EXPECT_EQ(textureCache::load("cut.png"), nullptr);
    EXPECT_EQ(textureCache::load("missing.png"), nullptr);
    Texture* ahead = textureCache::load("ahead.png");
    ASSERT_NE(ahead, nullptr);
    place(make<Sprite>(make<SpriteFrame>(ahead, Rect{{}, {20, 20}})), {10, 10});
    EXPECT_EQ(pixel(10, 15), kRed);
    EXPECT_EQ(pixel(10, 5), kBlue);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cut.png"), testing::HasSubstr("missing.png")));
}

TEST_F(DrawingTest, OnlyALargeWhollyOpaqueRectangleCountsAsOpaque) {
    Image image(700, 300, kRed);
    // Columns 0 to 99 are transparent, and the single pixel at column 400 of row 150 is one step
    // short of opaque. The rectangles below stop just before these flaws or just touch them.
    for (int y = 0; y < image.height; ++y) std::fill(image.row(y), image.row(y) + 100, kTransparent);
    image.row(150)[400].a = 254;
    Retained<Texture> texture = make<Texture>(std::move(image), "picture.png");

    // Columns 100 to 399 and 401 to 699 avoid both flaws, while a width of 301 takes in column
    // 400. The last rectangle is wholly opaque but only 149 high. It fails although its 89,400
    // pixels outnumber the 76,800 of the first, so the area alone does not decide what is large.
    for (const auto& [rect, opaque] : {std::pair{Rect{{100, 0}, {300, 256}}, true},
                                       {Rect{{401, 0}, {299, 256}}, true},
                                       {Rect{{100, 0}, {301, 256}}, false},
                                       {Rect{{99, 0}, {300, 256}}, false},
                                       {Rect{{400, 0}, {300, 256}}, false},
                                       {Rect{{100, 151}, {600, 149}}, false}})
        EXPECT_EQ(texture->isLargeAndOpaque(rect), opaque) << rect.origin.x << " " << rect.size.width;
}

TEST_F(DrawingTest, TextWrapsAtSpacesAndIsDrawnInsideItsLabel) {
    auto* label = place(make<TtfLabel>("", kFont, 20), {160, 120});
    // An empty label still has the height of one line, which serves as the measure for the wrapped
    // text.
    const float lineHeight = label->getContentSize().height;
    EXPECT_NEAR(lineHeight, 23, 3);
    label->setString("Bring it down\nДом");
    label->setDimensions({100, 0});
    // A height of 0 lets the label grow with its text. The first line breaks at a space to fit
    // into 100, and the newline adds the third line.
    EXPECT_EQ(label->getContentSize(), (Size{100, 3 * lineHeight}));

    const auto pixels = frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (pixels[(kHeight - 1 - y) * kWidth + x].r > 128)
                ++(label->containsWorldPoint({x + 0.5f, y + 0.5f}) ? inside : outside);
    EXPECT_GT(inside, 400);
    EXPECT_EQ(outside, 0);
}

TEST_F(DrawingTest, ABitmapLabelDrawsEachLetterFromItsPlaceOnThePageInOrder) {
    flag();
    // Both letters come from the flag: A is its top left quarter, which is red, and B the quarter
    // below, which is blue. The y of a letter counts down from the top of the page.
    std::ofstream(pathOf("flag.fnt")) << "common lineHeight=10\npage id=0 file=\"flag.png\"\n"
                                         "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n"
                                         "char id=66 x=0 y=10 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n";
    auto* label = place(make<BitmapLabel>("AB", "flag.fnt"), {160, 120});
    EXPECT_EQ(label->getContentSize(), (Size{20, 10}));

    // The red letter A, then the blue B, each where the label stands.
    const auto columnsOf = [&](Color4 colour) {
        const auto pixels = frame();
        std::vector<int> columns;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixels[(kHeight - 1 - y) * kWidth + x] == colour) {
                    EXPECT_TRUE(label->containsWorldPoint({x + 0.5f, y + 0.5f})) << x << " " << y;
                    columns.push_back(x);
                }
        return columns;
    };
    std::vector<int> red = columnsOf(kRed), blue = columnsOf(kBlue);
    // Each letter is 10 by 10 and drawn unscaled, hence 100 pixels. The size is asserted because
    // std::ranges::max needs a list that is not empty.
    ASSERT_EQ(red.size(), 100);
    ASSERT_EQ(blue.size(), 100);
    EXPECT_LT(std::ranges::max(red), std::ranges::min(blue));

    // The same label must rebuild its letters when the text changes, so the colours change sides.
    label->setString("BA");
    red = columnsOf(kRed);
    blue = columnsOf(kBlue);
    ASSERT_EQ(red.size(), 100);
    EXPECT_LT(std::ranges::max(blue), std::ranges::min(red));
}

TEST_F(DrawingTest, AdditiveParticlesWeighTheirAlphaOnceAndDieOut) {
    // At scale 2 the start size of 10 becomes 20, so the particle reaches from 40 to 60 and covers
    // the pixel at 58; unscaled it would end at 55.
    const auto definition = ParticleDefinition::read({{"maxParticles", 1},
                                                      {"particleLifespan", 1},
                                                      {"duration", 1.5},
                                                      {"startParticleSize", 10},
                                                      {"finishParticleSize", -1},
                                                      {"startColorRed", 1},
                                                      {"finishColorRed", 1},
                                                      {"startColorAlpha", 0.5},
                                                      {"finishColorAlpha", 0.5},
                                                      {"blendFuncSource", 0x302},
                                                      {"blendFuncDestination", 1}},
                                                     2);
    auto* system = place(make<ParticleSystem>(*definition, flag()), {50, 50});

    // 110 frames are 1.83 seconds. With a life of 1 second, the particle seen here is not the one
    // from the start, and emission has already ended at 1.5 seconds.
    step(110);
    // Full red weighted once by an alpha of 0.5 gives 128; weighting it twice would give 64.
    EXPECT_NEAR(pixel(58, 58).r, 128, 1);
    step(20);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(DrawingTest, AButtonFillsItsSizeAndAnswersOnlyWhileVisible) {
    auto* button = place(make<ControlButton>(), {100, 100});
    button->getBackground()->setFrame(flag());
    // This scale must not shrink the background: the button spans 50 to 150 across and 70 to 130
    // up, and the checks below find the picture near two opposite corners.
    button->getBackground()->setScale(0.5f);
    button->setContentSize({100, 60});
    EXPECT_EQ(pixel(149, 128), kRed);
    EXPECT_EQ(pixel(50, 72), kBlue);

    int clicks = 0;
    button->setSelector([&](Node*) { ++clicks; });
    for (const bool visible : {true, false}) {
        // Hiding the parent is enough to make the button deaf, so of the two taps only the first
        // counts.
        stage->setVisible(visible);
        director.touchDown(0, {100, 100});
        director.touchUp(0, {100, 100});
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
