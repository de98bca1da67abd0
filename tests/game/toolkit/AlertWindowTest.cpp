/*
 * Shows alerts over a layer that counts the touches it catches, and checks their replacement,
 * drawing, touch handling and loading from a layout. An alert is made through the static
 * showAlert, and its callback counts the answers. Frames are stepped before the scene is inspected
 * or touched, and catcher->caught tells whether a touch went through the alert to what lies below.
 */
#include "toolkit/windows/AlertWindowLayer.h"

#include "platform/Host.h"
#include "playtest/SceneSearch.h"
#include "playtest/TemporaryFolder.h"
#include "render/Renderer.h"
#include "shell/LocalizedString.h"
#include "support/TouchTest.h"
#include "ui/Label.h"

namespace {

class AlertWindowTest : public TouchTest {
protected:
    static std::vector<AlertWindowLayer*> alertsShown() {
        return engine::Director::instance().getRunningScene()->getChildrenOfType<AlertWindowLayer>();
    }
};

// Being replaced is not an answer: the callback of the first alert never runs, and the tap on OK
// runs that of the second once.
TEST_F(AlertWindowTest, ANewerAlertTakesThePlaceOfTheOneShownAndOkDismissesIt) {
    int firstAnswered = 0;
    int secondAnswered = 0;
    AlertWindowLayer::showAlert("first", true, [&] { ++firstAnswered; });
    AlertWindowLayer* second = AlertWindowLayer::showAlert("second", true, [&] { ++secondAnswered; });
    game.stepFrames(1);
    EXPECT_EQ(alertsShown(), std::vector{second});
    EXPECT_EQ(AlertWindowLayer::showingAlert(), second);

    game.tap("okAction");
    EXPECT_THAT(alertsShown(), testing::IsEmpty());
    EXPECT_EQ(firstAnswered, 0);
    EXPECT_EQ(secondAnswered, 1);
    EXPECT_EQ(catcher->caught, 0);
}

TEST_F(AlertWindowTest, ItsMessageAndOkCaptionAreDrawnWhereThePlayerReadsThem) {
    AlertWindowLayer* alert = AlertWindowLayer::showAlert("", true);
    game.stepFrames(1);
    const auto* label = dynamic_cast<const engine::Label*>(playtest::findNode("alertTextLabel"));
    ASSERT_TRUE(label);
    const auto* caption = dynamic_cast<const engine::Label*>(playtest::findNode("okTitle"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), LocalizedString("OK_BUTTON_TITLE"));
    // LocalizedString could hand back the key itself, and the comparison above would then pass
    // with an untranslated caption.
    EXPECT_NE(caption->getString(), "OK_BUTTON_TITLE");

    // The pixels where the message stands, by rows from the top, as the screen shows them.
    const auto drawn = [&] {
        engine::Director::instance().draw();
        return engine::Renderer::instance().readPixels();
    };
    // The same scene is drawn without and with the message, so the pixels that differ are those of
    // the text.
    const std::vector<engine::Color4> blank = drawn();
    alert->setAlertText("The store is busy");
    const std::vector<engine::Color4> written = drawn();
    const engine::Vec2 from = label->convertToWorldSpace({});
    const engine::Vec2 to = label->convertToWorldSpace(label->getContentSize().at(1, 1));
    ASSERT_GT(to.x - from.x, 50);
    int changedInside = 0, changedOutside = 0;
    const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel rows run from the top while y counts from the bottom, so the row is flipped.
            // On a screen 10 wide and 4 high, the point (3, 0) is found at (4 - 1 - 0) * 10 + 3 =
            // 33.
            const size_t at = static_cast<size_t>((height - 1 - y) * width + x);
            if (blank[at] == written[at]) continue;
            // One pixel of slack on each side allows for smoothed edges and fractional corners.
            const bool inside = x >= from.x - 1 && x <= to.x + 1 && y >= from.y - 1 && y <= to.y + 1;
            ++(inside ? changedInside : changedOutside);
        }
    EXPECT_GT(changedInside, 200);
    EXPECT_EQ(changedOutside, 0);
}

// While loading, taps at three places neither close the alert nor reach the layer below. The back
// key closes it and runs the callback once, after which touches get through again.
TEST_F(AlertWindowTest, ABusyAlertTakesEveryTouchAndGoesOnlyWithTheBackKey) {
    int answered = 0;
    AlertWindowLayer* alert = AlertWindowLayer::showAlert("wait", false, [&] { ++answered; });
    alert->showLoading(true);
    game.stepFrames(1);
    for (const engine::Vec2 point : {screen.center(), engine::Vec2{5, 5}, screen.center() - engine::Vec2{0, 110}})
        game.tap(point);
    EXPECT_EQ(alertsShown(), std::vector{alert});
    EXPECT_EQ(catcher->caught, 0);

    game.pressBack();
    EXPECT_THAT(alertsShown(), testing::IsEmpty());
    EXPECT_EQ(answered, 1);
    game.tap(screen.center());
    EXPECT_EQ(catcher->caught, 1);
}

TEST_F(AlertWindowTest, ALayoutWithAPartOfTheWrongKindStillShowsItsMessage) {
    playtest::TemporaryFolder overlay;
    // The layout gives loadingSprite as a plain Node, so that member cannot be filled. The error
    // is logged once, and showLoading must cope without the sprite.
    overlay.write("ccb_menu/window_alert.ccbi", R"(<AlertWindowLayer size="100%">
  <include file="part_text.ccbi" member="alertTextLabel" x="480" y="356" width="490" size="28"/>
  <Node member="loadingSprite" size="10%"/>
</AlertWindowLayer>
)");
    engine::host().overlayDirectory = overlay.path();
    int answered = 0;
    AlertWindowLayer* alert = AlertWindowLayer::showAlert("no spinner", true, [&] { ++answered; });
    ASSERT_TRUE(alert);
    alert->showLoading(true);
    game.stepFrames(1);
    EXPECT_EQ(alert->getAlertText(), "no spinner");
    EXPECT_EQ(AlertWindowLayer::showingAlert(), alert);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("AlertWindowLayer"));
    log.errors.clear();

    game.pressBack();
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(alertsShown(), testing::IsEmpty());
}

}  // namespace
