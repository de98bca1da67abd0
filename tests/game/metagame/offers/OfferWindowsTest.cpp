/*
 * Drives the offer and notice windows by taps on a windows manager and checks what the player ends
 * up with. open() shows a window with a callback that adds to a shared counter, press() taps a
 * button and lets a second pass, and the checks then read the labels on screen, the saved progress
 * and the window stack. The counter runs on through a whole test, so its expected values are
 * totals. A derived fixture puts the competition panel on such a window and plays Facebook's part
 * by calling the callbacks directly.
 */
#include "metagame/competition/CompetitionLayer.h"
#include "metagame/offers/BuyBonusWindowLayer.h"
#include "metagame/offers/BuyUnlimitedUnergyLayer.h"
#include "metagame/offers/CongratulationsWindowLayer.h"
#include "metagame/offers/ContractNotAviableWindowLayer.h"
#include "metagame/offers/EnergyInfoWindowLayer.h"
#include "metagame/offers/InventoryWindowLayer.h"
#include "shell/LocalizedString.h"
#include "skeleton/Skeleton.h"
#include "support/GameTest.h"
#include "toolkit/windows/WindowsManagerLayer.h"

using playtest::findNode;
using Answer = desktop::StandInStore::Answer;
using InfoType = EnergyInfoWindowLayer::InfoType;

class OfferWindowsTest : public GameTest {
protected:
    OfferWindowsTest() {
        loadResources();
        screen = show(engine::make<WindowsManagerLayer>());
    }

    // When the factory returned null, ASSERT_TRUE leaves just this helper and the calling test
    // goes on. The wait lets the window settle before a test taps it or asks the manager for the
    // top one.
    void open(WindowLayer* window) {
        ASSERT_TRUE(window);
        screen->showWindow(window, true, [this](WindowLayer*) { ++confirmed; });
        game.wait(1);
    }
    /// Waits for the store and for animations.
    void press(const char* button) {
        game.tap(button);
        game.wait(1);
    }
    // Compares whole strings, so "42" matches a label that reads exactly that and not a longer
    // text containing it.
    static bool shows(const std::string& text) {
        return std::ranges::count(playtest::findAllVisible<engine::Label>(), text, &engine::Label::getString) > 0;
    }

    WindowsManagerLayer* screen;
    int confirmed = 0;
};

TEST_F(OfferWindowsTest, EachBonusIsGrantedAndSaved) {
    for (const BonusLot& lot : buyBonusLots) {
        // From 2 the count must reach 7 in the save file, so one purchase adds 5 and is written
        // without any further action.
        player().setBonusTypeCount(lot.bonus, 2);
        open(BuyBonusWindowLayer::createFromCCBWithBonusType(lot.bonus));
        EXPECT_TRUE(shows(InAppManager::sharedInstance()->getPriceOfProduct(lot.product)));
        press("buy");
        EXPECT_EQ(savedProgress().getPlayerParameters()->getBonusTypeCount(lot.bonus), 7);
        EXPECT_FALSE(screen->areWindowsInStack());
    }
    EXPECT_EQ(confirmed, 4);
    // A bonus type of value zero has no window to sell it, and the factory returns null.
    EXPECT_FALSE(BuyBonusWindowLayer::createFromCCBWithBonusType(eBonusTypes{}));
}

TEST_F(OfferWindowsTest, AFailedPurchaseIsToldOnTheButton) {
    const int before = player().getBonusTypeCount(eBonusTypes::Shield);
    open(BuyBonusWindowLayer::createFromCCBWithBonusType(eBonusTypes::Shield));
    game.store().setAnswer(Answer::Fail);
    press("buy");
    // This closes the store's message. The bonus window stays open beneath it, now with the
    // failure text, and has to be closed by its own button.
    press("okAction");
    EXPECT_TRUE(shows(LocalizedString("IN_APP_ACTION_CONNECTION_FAILURE")));
    EXPECT_EQ(player().getBonusTypeCount(eBonusTypes::Shield), before);
    press("closeWindow");
    EXPECT_FALSE(screen->areWindowsInStack());
}

TEST_F(OfferWindowsTest, UnlimitedEnergyIsGrantedAndSaved) {
    open(BuyUnlimitedUnergyLayer::createFromCCBWithParams(0, 3));
    press("okAction");
    EXPECT_TRUE(savedProgress().getUnlimitedEnergy());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(OfferWindowsTest, TheEnergyNoteSellsOnlyWhenNotFree) {
    open(EnergyInfoWindowLayer::createFromCCBWithType(InfoType::Free));
    // The back key must not dismiss the note, or the next tap would find no button and nothing
    // would be confirmed.
    game.pressBack();
    press("okAction");
    EXPECT_EQ(confirmed, 1);

    // A cancelled purchase closes the note without confirming it. The total of 2 at the end shows
    // this: one from the free note, one from the completed purchase, none from here.
    game.store().setAnswer(Answer::Cancel);
    open(EnergyInfoWindowLayer::createFromCCBWithType(InfoType::NotFree));
    press("okAction");
    press("okAction");  // the store's message
    EXPECT_FALSE(screen->areWindowsInStack());
    EXPECT_FALSE(progress().getUnlimitedEnergy());

    game.store().setAnswer(Answer::Purchase);
    open(EnergyInfoWindowLayer::createFromCCBWithType(InfoType::NotFree));
    press("okAction");
    EXPECT_TRUE(savedProgress().getUnlimitedEnergy());
    EXPECT_EQ(confirmed, 2);
}

TEST_F(OfferWindowsTest, NoticesShowTheirFigureAndCloseOnOk) {
    auto* notice = ContractNotAviableWindowLayer::createFromCCB();
    notice->setNeededRate(42);
    // The handles keep the windows alive together, as the later ones wait here while the earlier
    // ones are shown and closed.
    const std::vector<engine::Retained<WindowLayer>> windows{notice, CongratulationsWindowLayer::createFromCCB(),
                                                             InventoryWindowLayer::createFromCCB()};
    for (WindowLayer* window : windows) {
        open(window);
        EXPECT_TRUE(playtest::findVisible<engine::Skeleton>());
        EXPECT_EQ(shows("42"), window == notice);
        press("okAction");
    }
    EXPECT_EQ(confirmed, 3);
}

TEST_F(OfferWindowsTest, EachIsTitledAndWordedByWhatItOffers) {
    using Texts = std::vector<std::pair<const char*, const char*>>;  // layout member, text key
    const std::pair<std::function<WindowLayer*()>, Texts> windows[] = {
        {[] { return BuyBonusWindowLayer::createFromCCBWithBonusType(eBonusTypes::Shield); },
         {{"titleLabel", "BUY_BONUS_WINDOW_TITLE"}}},
        {[] { return BuyUnlimitedUnergyLayer::createFromCCBWithParams(0, 3); },
         {{"titleLabel", "BUY_UNLIMITED_ENERGY_WINDOW_TITLE"},
          {"textBox", "BUY_UNLIMITED_ENERGY_WINDOW_TEXT"},
          {"okTitle", "BUY_UNLIMITED_ENERGY_WINDOW_OK_TITLE"}}},
        {[] { return CongratulationsWindowLayer::createFromCCB(); },
         {{"titleLabel", "CONGRATULATIONS_WINDOW_TITLE"}, {"textBox", "CONGRATULATIONS_WINDOW_TEXT"}}},
        {[] { return ContractNotAviableWindowLayer::createFromCCB(); },
         {{"titleLabel", "CONTRACT_NOT_AVIABLE_WINDOW_TITLE"}, {"textBox", "CONTRACT_NOT_AVIABLE_WINDOW_TEXT"}}},
        {[] { return EnergyInfoWindowLayer::createFromCCBWithType(InfoType::Free); },
         {{"titleLabel", "ENERGY_INFOW_WINDOW_FREE_TITLE"},
          {"textBox", "ENERGY_INFOW_WINDOW_FREE_TEXT"},
          {"okTitle", "CONTINUE_TITLE"}}},
        {[] { return EnergyInfoWindowLayer::createFromCCBWithType(InfoType::NotFree); },
         {{"titleLabel", "ENERGY_INFOW_WINDOW_NOT_FREE_TITLE"},
          {"textBox", "ENERGY_INFOW_WINDOW_NOT_FREE_TEXT"},
          {"okTitle", "CONTINUE_TITLE"}}},
        {[] { return InventoryWindowLayer::createFromCCB(); }, {{"titleLabel", "INVENTORY_WINDOW_TITLE"}}},
    };
    for (const auto& [create, texts] : windows) {
        const engine::Retained<WindowLayer> window = create();
        open(window);
        for (const auto& [member, key] : texts) {
            // Casting null gives null, so a missing node and a node that is not a label both read
            // "(none)" and fail under the member's name instead of crashing.
            const auto* label = dynamic_cast<engine::Label*>(findNode(member));
            EXPECT_EQ(label ? label->getString() : "(none)", LocalizedString(key)) << member;
        }
        window->closeWindow();
        game.wait(0.5f);
    }
    EXPECT_FALSE(screen->areWindowsInStack());
}

class CompetitionLayerTest : public OfferWindowsTest {
protected:
    CompetitionLayer* openWithPanel() {
        open(CongratulationsWindowLayer::createFromCCB());
        return CompetitionLayer::addCompetitionLayerToWindow(screen->getTopWindow(), 0, 3);
    }
};

TEST_F(CompetitionLayerTest, LoggingInLeadsToFriendsAndInvitations) {
    CompetitionLayer* panel = openWithPanel();
    EXPECT_TRUE(shows(LocalizedString("COMPETITION_LAYER_LOGIN_TEXT")) &&
                shows(LocalizedString("COMPETITION_LAYER_COMPETITION_TEXT")));
    press("loginAction");
    EXPECT_TRUE(findNode("activitySprite"));
    panel->facebookFailedToLogin();
    press("loginAction");
    panel->facebookDidLogin();
    EXPECT_FALSE(findNode("activitySprite"));
    // The login ended the first wait. Receiving the friends starts a second one, before any scores
    // are in.
    FacebookWrapper::handleDidReceiveInAppFriends();
    EXPECT_TRUE(findNode("activitySprite"));

    panel->scoresDownloaded(std::vector<FriendScore>{{"ann", 0, 9100}, {"bob", 1, 7400}});
    EXPECT_TRUE(shows("7400") && shows("2") && findNode("inviteFriends"));
    // Seven entries replace the two: the old score is gone, and so is the button for inviting
    // friends.
    panel->scoresDownloaded(std::vector<FriendScore>(7));
    EXPECT_FALSE(shows("7400") || findNode("inviteFriends"));
}

TEST_F(CompetitionLayerTest, StaysFoldedInTheNextWindowUntilItsTabIsPressed) {
    openWithPanel();
    press("remove");
    EXPECT_FALSE(findNode("extendedNode"));
    press("closeWindow");
    // The wrapper must let go of the panel when its window closes, or later Facebook events would
    // go to a panel that is no longer shown.
    EXPECT_FALSE(FacebookWrapper::sharedInstance()->delegate);

    openWithPanel();
    // A new panel on a new window still comes up folded, because the choice is kept in the
    // progress and not in the panel. Pressing the tab clears that flag and hides the tab itself.
    EXPECT_FALSE(findNode("extendedNode"));
    press("showCompetitionNode");
    EXPECT_FALSE(progress().getCompetitionLayerHidden());
    EXPECT_FALSE(findNode("showNode"));
    press("loginAction");
    EXPECT_TRUE(findNode("activitySprite"));
}
