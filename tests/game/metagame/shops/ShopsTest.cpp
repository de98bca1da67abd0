/*
 * Buys what the shops, the level screen and the lost-level offer sell, and compares what the
 * player owns before and after. Many sales run through expectSale(), which takes one button
 * through a cancelled, a failed and a completed purchase and checks the alerts, the goods and the
 * save file. Other tests read prices, titles and captions off the windows, and the last one
 * restores earlier purchases. Goods pile up within a test, so the checks are on differences, and
 * an answer given to the store holds until another is set.
 */
#include <set>

#include "core/Random.h"
#include "core/Text.h"
#include "gameplay/result/PromotionLot.h"
#include "gameplay/scene/GameWorld.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/QuickPaymentMallWindowLayer.h"
#include "shell/services/InAppManager.h"
#include "support/MenusTest.h"
#include "toolkit/windows/WindowsManagerLayer.h"

using engine::format;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = desktop::StandInStore::Answer;

namespace {

class ShopsTest : public MenusTest {
protected:
    ShopsTest() { openMap(); }

    /// Has the store cancel the purchase, fail it, and at last make it. Only that may give anything, and it is saved.
    void expectSale(const std::string& button, const Goods& sold) {
        SCOPED_TRACE(button + " in " + state("window"));
        const Goods before = goods();
        // Remembered to show that a refused purchase leaves the player in the window where it was
        // started.
        const std::string shop = state("window");
        for (const auto& [answer, message] : {std::pair{Answer::Cancel, "IN_APP_ACTION_PRODUCT_CANCELED"},
                                              std::pair{Answer::Fail, "IN_APP_ACTION_CONNECTION_FAILURE"}}) {
            game.store().setAnswer(answer);
            press(button);
            EXPECT_EQ(state("alert"), LocalizedString(message));
            game.tap("okAction");
            EXPECT_EQ(state("window"), shop);
            EXPECT_THAT(gainedSince(before), IsEmpty());
        }
        // The completed purchase comes last, after two refusals that must leave no trace. It shows
        // no message, and the store goes on answering Purchase for whatever the test does next.
        game.store().setAnswer(Answer::Purchase);
        press(button);
        EXPECT_EQ(state("alert"), "none");
        EXPECT_EQ(gainedSince(before), sold);
        EXPECT_EQ(savedGoods(), goods());
    }

    void startLevel() {
        game.startLevel(1, 2);  // it has every bonus and no lesson
        game.wait(5);           // the camera's run
    }

    void loseLevel() {
        static_cast<GameMenuDelegate*>(playtest::runningLevel())->finishLevel();
        game.stepFrames(1);
    }
};

TEST_F(ShopsTest, EveryOfferOnTheMapGivesItsGoodsOnlyWhenPaidFor) {
    const struct {
        const char* shop;
        const char* button;
        Goods sold;
    } offers[] = {
        {"quickPaymentMall", "buyLot#0", everyBonus(12)},       {"quickPaymentMall", "buyLot#1", everyBonus(7)},
        {"quickPaymentMall", "buyLot#2", {{"super bombs", 5}}}, {"quickPaymentMall", "buyLot#3", {{"shields", 5}}},
        {"quickPaymentMall", "buyLot#4", {{"upgrades", 5}}},    {"quickPaymentMall", "buyLot#5", {{"earthquakes", 5}}},
        {"bundleSalesPackage", "buy", everyBonus(12)},          {"addDiamonds", "buyLot#4", {{"rubies", 800}}},
        {"addDiamonds", "buyLot#5", {{"rubies", 2500}}},        {"addEnergy", "buyLot#2", {{"unlimited energy", 1}}},
    };
    for (const auto& [shop, button, sold] : offers) {
        press(shop);
        expectSale(button, sold);
        // The next row's button is on the map, so a shop that stayed open would spoil the rows
        // after it. That is why this check ends the test.
        ASSERT_EQ(state("window"), "none");
        EXPECT_EQ(textOf("diamondsLabel"), state("rubies"));
    }
    EXPECT_EQ(textOf("energyLabel"), "∞");
}

TEST_F(ShopsTest, TheItemMallSellsForRubiesAndBuysAPackWhenTheyAreShort) {
    // 100 rubies are exactly the price of the first lot, and that is enough. In the second row 119
    // are one short of 120: the shop first buys the pack of 800 and then completes the sale, so
    // the player goes from 119 to 799, a gain of 680. From 0 the last row ends at 700.
    const struct {
        int rubies;
        const char* button;
        Goods change;
        const char* name;
    } sales[] = {
        {100, "buyLot#0", {{"super bombs", 1}, {"rubies", -100}}, "IM_TITLE_LOT0"},
        {119, "buyLot#1", {{"shields", 1}, {"rubies", 800 - 120}}, "IM_TITLE_LOT1"},
        {500, "buyLot#2", {{"upgrades", 1}, {"rubies", -120}}, "IM_TITLE_LOT2"},
        {0, "buyLot#3", {{"earthquakes", 1}, {"rubies", 800 - 100}}, "IM_TITLE_LOT3"},
    };
    for (const auto& [rubies, button, change, name] : sales) {
        // Set before the goods are counted, so that the row's starting rubies do not show up as a
        // gain.
        player().setDiamonds(rubies);
        const Goods before = goods();
        press("addDiamonds");
        press(button);
        // The message names the lot that was asked for, even when a pack of rubies was bought on
        // the way.
        EXPECT_EQ(state("alert"),
                  format(LocalizedString("IN_APP_ACTION_PRODUCT_PURCHASED").c_str(), LocalizedString(name).c_str()));
        game.tap("okAction");
        EXPECT_EQ(gainedSince(before), change) << button;
        ASSERT_EQ(state("window"), "none");
    }
}

TEST_F(ShopsTest, TheEnergyShopShowsTheRubiesAndSellsEnergyForThemOrForAPackOfThem) {
    // 600 rubies pay for the energy exactly; 599 bring in the pack of 800 first and end at 799.
    // Energy is full beforehand and still grows by 20, so a sale is not cut off at the ceiling.
    const struct {
        int rubies;
        Goods change;
    } sales[] = {
        {600, {{"energy", 20}, {"rubies", -600}}},
        {599, {{"energy", 20}, {"rubies", 800 - 600}}},
    };
    for (const auto& [rubies, change] : sales) {
        player().setDiamonds(rubies);
        const Goods before = goods();
        press("addEnergy");
        EXPECT_EQ(textOf("TitleValue"), std::to_string(rubies));
        // Energy is full, so no unit is on its way; the separator blinks.
        std::set<std::string> countdown;
        // Two readings half a second apart catch both states of the separator, and the set makes
        // it unimportant which comes first.
        for (int refresh = 0; refresh < 2; ++refresh, game.wait(0.5f)) countdown.insert(textOf("lastedTimeLabel"));
        EXPECT_EQ(countdown, (std::set<std::string>{"00:00", "00 00"}));
        press("buyLot#1");
        EXPECT_EQ(gainedSince(before), change) << rubies;
        ASSERT_EQ(state("window"), "none");
    }
}

TEST_F(ShopsTest, EachShopShowsWhatEachOfItsOffersGivesAndCosts) {
    // units(20, ...) gives "+20 " and the localized word. The word's key is passed in because its
    // form changes with the amount, one for 1 and another for 20.
    const auto units = [](int amount, const char* word) {
        return format("+%d %s", amount, LocalizedString(word).c_str());
    };
    using enum iap::eProductTypes;
    // When pricedAs names a product, text stays empty and is ignored. The price is looked up in
    // the loop below, with the shop open, since a lookup while this table is being built would
    // come too early.
    struct Shown {
        std::string label;
        std::string text;
        iap::eProductTypes pricedAs = None;  // the store's price, once the shop has asked for it
    };
    const struct {
        const char* shop;
        std::vector<Shown> shown;
    } shops[] = {
        {"addEnergy",
         {{"energyValuesNode#0", units(1, "ENERGY_LACK_WINDOW_VALUE_ONE_NAME")},
          {"energyValuesNode#1", units(20, "ENERGY_LACK_WINDOW_VALUE_MORE_THEN_FIVE_NAME")},
          {"priceValuesNode#1", "600"},
          {"priceValuesNode#2", "", UnlimitedEnergy}}},
        {"addDiamonds",
         {{"bonusesCountNode#0", "x1"},
          {"lotsPricesNode#0", "100"},
          {"lotsPricesNode#1", "120"},
          {"lotsPricesNode#2", "120"},
          {"lotsPricesNode#3", "100"},
          {"lotsPricesNode#4", "", SmallRubyPack},
          {"lotsPricesNode#5", "", LargeRubyPack}}},
        {"quickPaymentMall",
         {{"bonusesCountNode#0", "x12"},
          {"bonusesCountNode#1", "x7"},
          {"bonusesCountNode#2", "x5"},
          {"bonusesCountNode#5", "x5"},
          {"lotsPricesNode#0", "", TntPackage},
          {"lotsPricesNode#1", "", TntMiniPackage},
          {"lotsPricesNode#2", "", SuperBombs},
          {"lotsPricesNode#5", "", Earthquakes}}},
    };
    for (const auto& [shop, shown] : shops) {
        press(shop);
        for (const auto& [label, text, pricedAs] : shown)
            EXPECT_EQ(textOf(label),
                      pricedAs == None ? text : InAppManager::sharedInstance()->getPriceOfProduct(pricedAs))
                << shop << " " << label;
        game.pressBack();
        game.wait(0.5f);
    }
}

TEST_F(ShopsTest, EachWindowOnTheMapIsTitledAndCaptionedInItsOwnWords) {
    using enum iap::eProductTypes;
    struct Shown {
        const char* label;
        std::string text;
        iap::eProductTypes pricedAs = None;  // the store's price, once the window has asked for it
    };
    const struct {
        // The taps that lead to the window, in order. Two entries mean two windows, one over the
        // other.
        std::vector<std::string> buttons;
        std::vector<Shown> shown;
    } windows[] = {
        {{"addEnergy"},
         {{"titleLabel", LocalizedString("ENERGY_LACK_WINDOW_TITLE")},
          {"unlimitlabel", LocalizedString("ENERGY_SHOP_UNLIMIT_TEXT")},
          {"priceValuesNode#0", LocalizedString("ENERGY_SHOP_SERVICE_LOT")}}},
        {{"addDiamonds"},
         {{"titleLabel", LocalizedString("ITEM_MALL_WINDOW_TITLE")},
          {"redirectTitle", LocalizedString("QUICK_PAYMENT_MALL_WINDOW_TITLE")},
          {"lotsNamesNode#0", LocalizedString("IM_TITLE_LOT0")},
          {"lotsNamesNode#3", LocalizedString("IM_TITLE_LOT3")},
          {"lotsNamesNode#4", "800 " + LocalizedString("IM_TITLE_LOT4")},
          {"lotsNamesNode#5", "2500 " + LocalizedString("IM_TITLE_LOT5")}}},
        {{"quickPaymentMall"},
         {{"titleLabel", LocalizedString("QUICK_PAYMENT_MALL_WINDOW_TITLE")},
          {"redirectTitle", LocalizedString("ITEM_MALL_WINDOW_TITLE")},
          {"lotsNamesNode#0", LocalizedString("QPM_TITLE_LOT0")},
          {"lotsNamesNode#5", LocalizedString("QPM_TITLE_LOT5")}}},
        {{"bundleSalesPackage"},
         {{"titleLabel", LocalizedString("BUNDLE_SALES_PACK_WINDOW_TITLE")},
          {"priceLabel", LocalizedString("BUNDLE_SALES_PACK_PRICE_TITLE")},
          {"okTitle", "", TntPackage}}},
        {{"lottery"},
         {{"titleLabel", LocalizedString("WHEEL_OF_FORTUNE_TITLE")},
          {"textBox", LocalizedString("WHEEL_OF_FORTUNE_TEXT")},
          {"spinLabel", LocalizedString("WHEEL_OF_FORTUNE_SPIN")}}},
        {{"chapterButton", "chapter#1"},
         {{"titleLabel", LocalizedString("UNLOCK_LEVELS_WINDOW_TITLE")},
          {"textBox", LocalizedString("UNLOCK_LEVELS_TEXT")},
          {"priceLabel", "", UnlockChapter1}}},
    };
    for (const auto& [buttons, shown] : windows) {
        for (const std::string& button : buttons) press(button);
        for (const auto& [label, text, pricedAs] : shown)
            EXPECT_EQ(textOf(label),
                      pricedAs == None ? text : InAppManager::sharedInstance()->getPriceOfProduct(pricedAs))
                << buttons.back() << " " << label;
        // One press of the back key for each button undoes the path. For a chapter this closes its
        // sale window first and then the chooser beneath it.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            game.pressBack();
            game.wait(0.5f);
        }
        ASSERT_EQ(state("window"), "none");
    }
}

TEST_F(ShopsTest, TheTwoMallsSendThePlayerBackAndForthAtOnce) {
    press("addDiamonds");
    // The window is read right after the tap, with no wait. A scale of 1 means that the new shop
    // is at full size at once instead of growing in.
    for (const char* shop : {"QuickPaymentMallWindowLayer", "ItemMallWindowLayer", "QuickPaymentMallWindowLayer"}) {
        game.tap("redirect");
        EXPECT_EQ(state("window"), shop);
        EXPECT_EQ(playtest::findVisible<WindowsManagerLayer>()->getTopWindow()->getScale(), 1) << shop;
        game.wait(0.5f);
    }
    // After three changes of shop a single back press must clear the screen, so the malls take
    // each other's place rather than stack up.
    game.pressBack();
    game.wait(0.5f);
    EXPECT_EQ(state("window"), "none");
}

TEST_F(ShopsTest, ASaleThatFellThroughIsNotCompletedByALaterPack) {
    press("quickPaymentMall");
    press("redirect");
    ASSERT_EQ(state("window"), "ItemMallWindowLayer");
    // The player has too few rubies for this lot, so the mall asks the store for a pack, and that
    // fails. The wish for the lot has to be dropped with it: the pack bought next must give its
    // full 800 rubies and no shield.
    game.store().setAnswer(Answer::Fail);
    press("buyLot#1");
    game.tap("okAction");
    expectSale("buyLot#4", {{"rubies", 800}});
}

TEST_F(ShopsTest, EveryChapterIsSoldAndThenOpens) {
    for (int chapter = 1; chapter < kChapterCount; ++chapter) {
        const std::string card = format("chapter#%d", chapter);
        press("chapterButton");
        // The chooser opens on the page of the current chapter, and a page holds two: 0 and 1, 2
        // and 3, and so on. An even chapter is therefore one page further than the chapter chosen
        // in the round before, while an odd one is already in view.
        if (chapter % 2 == 0) press("pageRight");
        press(card);
        expectSale("buy", {{format("chapter %d", chapter), 1}});
        // The first press on the card opened its sale. Now that the chapter is owned, the same
        // press selects it and closes the windows. The paging of the next round relies on its
        // being the current chapter.
        press(card);
        EXPECT_EQ(state("window"), "none");
        ASSERT_EQ(progress().currentPlayingChapterNumber, chapter);
    }
}

TEST_F(ShopsTest, TheChapterChooserShowsTheStarsALockedChapterTakesAndClosesAtOnceOnTheCurrentOne) {
    // Joins the texts of the card's labels, so an empty result means that the card asks for no
    // stars, as an open chapter should.
    const auto starsShownOn = [](int chapter) {
        std::string shown;
        for (const engine::Label* label :
             playtest::findNode(format("chapter#%d", chapter))->getChildrenOfType<engine::Label>())
            shown += label->getString();
        return shown;
    };
    press("chapterButton");
    EXPECT_EQ(starsShownOn(0), "");
    EXPECT_EQ(starsShownOn(1), std::to_string(GameProgress::getStarsCountForChapterUnlock(1)));

    // Its picture fits the frame of the window that sells it.
    press("chapter#1");
    const engine::Node* frame = playtest::findNode("locSpriteNode");
    ASSERT_TRUE(frame);
    // The picture may reach over the frame by at most one unit on any side.
    for (const engine::Node* picture : frame->getChildrenOfType<engine::Node>()) {
        const engine::Rect box = picture->boundingBox();
        EXPECT_GE(box.origin.x, -1);
        EXPECT_GE(box.origin.y, -1);
        EXPECT_LE(box.right(), frame->getContentSize().width + 1);
        EXPECT_LE(box.top(), frame->getContentSize().height + 1);
    }
    game.pressBack();
    game.wait(0.5f);

    const engine::Vec2 current =
        playtest::centerOf(*playtest::findNode(format("chapter#%d", progress().currentPlayingChapterNumber)));
    // Touch and release are sent directly, so that the check for a loading view comes before
    // another frame is run. The chooser then has a single frame in which to close.
    engine::Director::instance().touchDown(0, current);
    engine::Director::instance().touchUp(0, current);
    EXPECT_FALSE(engine::Director::instance().getRunningScene()->getChildByTag(1024)) << "a loading view";
    game.stepFrames(1);
    EXPECT_EQ(state("window"), "none");
}

TEST_F(ShopsTest, SpinsAreSoldInThreesOnceTheFreeOneIsGone) {
    // Uses up the free spin, so that the wheel's button sells spins instead.
    player().fixFreeSpinRecoverTimeStamp();
    press("lottery");
    EXPECT_EQ(textOf("spinLabel"), LocalizedString("IN_APP_BUY_TITLE"));
    const Goods before = goods();
    for (const Answer refusal : {Answer::Cancel, Answer::Fail}) {
        game.store().setAnswer(refusal);
        press("rotateAction");
        game.tap("okAction");
        EXPECT_THAT(gainedSince(before), IsEmpty());
    }
    game.store().setAnswer(Answer::Purchase);
    press("rotateAction");
    EXPECT_EQ(state("spins"), "2");  // one is already turning
    // The save holds all three bought spins, while the player already has one fewer: the spin now
    // turning has not been taken off in the file yet.
    EXPECT_EQ(goodsOf(savedProgress(), before), (Goods{{"spins", 3}}));
}

TEST_F(ShopsTest, BonusesAreSoldInsideALevel) {
    startLevel();
    // In a level one press on the bonus goes straight to the store, with no shop window in
    // between.
    expectSale(format("chooseBonus#%d", toInt(eBonusTypes::Earthquake)), {{"earthquakes", 5}});
    expectSale(format("chooseBonus#%d", toInt(eBonusTypes::BombUpgrade)), {{"upgrades", 5}});
    expectSale(format("chooseBomb#%d", toInt(eBombTypes::Super)), {{"super bombs", 5}});
}

TEST_F(ShopsTest, ALostLevelOffersAPackAndEveryTenthTheDiscount) {
    // Eight losses are drawn here without playing, so the first level lost below is the ninth and
    // the second is the tenth.
    for (int loss = 1; loss < 9; ++loss) sPromotionLot::drawAfterLoss();
    startLevel();
    // Fixes which pack the ninth loss offers. The seed is set once the level is running, as draws
    // made during its start would shift the result.
    engine::seedRandom(1);
    loseLevel();
    expectSale("buyLot", {{"earthquakes", 2}, {"super bombs", 2}});

    startLevel();
    loseLevel();
    expectSale("buyLot", everyBonus(7));
    // expectSale() asks the store three times, for the cancelled, the failed and the completed
    // purchase. A count of 3 therefore means that the ninth loss did not sell this product.
    EXPECT_EQ(log.count("Store: product 4,"), 3);
}

TEST_F(ShopsTest, TheBundleQuotesWhatItGivesInTheWordsOfItsMode) {
    const struct {
        bool levelGuide;
        const char* title;
        const char* text;
    } modes[] = {
        {false, "BUNDLE_SALES_PACK_WINDOW_TITLE", "BUNDLE_SALES_PACK_WINDOW_TEXT"},
        {true, "BUNDLE_SALES_PACK_WINDOW_LEVEL_GUIDE_TITLE", "BUNDLE_SALES_PACK_WINDOW_LEVEL_GUIDE_TEXT"},
    };
    for (const auto& [levelGuide, title, text] : modes) {
        SCOPED_TRACE(title);
        WindowLayer* bundle = BundleSalesPackWindowLayer::createFromCCB(levelGuide);
        playtest::findVisible<WindowsManagerLayer>()->showWindow(bundle, false);
        game.wait(0.5f);
        EXPECT_EQ(textOf("titleLabel"), LocalizedString(title));
        const std::string words = LocalizedString(text);
        // The text is a pattern with a number in it. The part before its first % has to appear
        // unchanged, and the number that is filled in is looked for on its own, as 12.
        EXPECT_THAT(textOf("textBox"), HasSubstr(words.substr(0, words.find('%'))));
        EXPECT_THAT(textOf("textBox"), HasSubstr("12"));
        bundle->closeWindow();
        game.wait(0.5f);
    }
}

TEST_F(ShopsTest, TheQuickMallGivesNothingForAProductThatItDoesNotSell) {
    press("quickPaymentMall");
    const Goods before = goods();
    // Reports a purchase to the window directly, without the store, so that a product from outside
    // its offers can reach it.
    playtest::findVisible<QuickPaymentMallWindowLayer>()->productPurchased(iap::eProductTypes::LotterySpins);
    EXPECT_THAT(gainedSince(before), IsEmpty());
}

TEST_F(MenusTest, RestoringBringsBackChaptersAndUnlimitedEnergyAndNothingElse) {
    // Bought on another device: no shop is open to hand the goods over.
    using enum iap::eProductTypes;
    // Four purchases are paid for, and the goods are counted after that, so the gains below come
    // from restoring alone. The ruby pack is among the four and must not come back with the
    // others.
    for (const auto product : {UnlockChapter2, UnlockChapter5, UnlimitedEnergy, LargeRubyPack})
        game.store().pay({{"IAP_PRODUCT_KEY", std::to_string(toInt(product))}});
    game.wait(1);
    const Goods before = goods();

    game.store().setAnswer(Answer::Fail);
    press("restoreInApp");
    EXPECT_EQ(state("alert"), LocalizedString("IN_APP_ACTION_RESTORE_FAILED"));
    game.tap("okAction");
    EXPECT_THAT(gainedSince(before), IsEmpty());

    game.store().setAnswer(Answer::Purchase);
    press("restoreInApp");
    EXPECT_EQ(state("alert"), LocalizedString("IN_APP_ACTION_RESTORE_COMPLETED"));
    EXPECT_EQ(gainedSince(before), (Goods{{"chapter 2", 1}, {"chapter 5", 1}, {"unlimited energy", 1}}));
}

}  // namespace
