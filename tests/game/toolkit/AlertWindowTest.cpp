#include "toolkit/windows/AlertWindowLayer.h"

#include "platform/Host.h"
#include "playtest/TemporaryFolder.h"
#include "support/TouchTest.h"

namespace {

class AlertWindowTest : public TouchTest {
protected:
    static std::vector<AlertWindowLayer*> alertsShown() {
        return engine::Director::instance().getRunningScene()->getChildrenOfType<AlertWindowLayer>();
    }
};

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
