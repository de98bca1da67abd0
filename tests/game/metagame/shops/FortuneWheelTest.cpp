/*
 * Turns the wheel of fortune with the outcome fixed in advance and checks where it stops, what it
 * gives, shows and saves, how it sounds and when a spin is free. spinDrawing() fixes the outcome:
 * it finds a random seed whose first draw is the wanted number and plants it just before the
 * button is released. A turn lasts about seven seconds, and the waits are measured against that
 * mark. The prize tables are also checked without turning the wheel.
 */
#include <set>

#include "core/Random.h"
#include "core/Text.h"
#include "metagame/shops/FortuneLots.h"
#include "platform/Files.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "support/MenusTest.h"

using engine::Director;

namespace {

class FortuneWheelTest : public MenusTest {
protected:
    FortuneWheelTest() { press("lotteryAction"); }

    /// Presses the button with chance so set that the wheel draws this number out of 100.
    void spinDrawing(unsigned number) {
        // Seeds are tried from 1 upward until the first draw below 100 is the wanted number. The
        // trial uses that draw up, so the seed has to be planted again afterwards.
        std::uint32_t seed = 0;
        do engine::seedRandom(++seed);
        while (engine::randomBelow(100) != number);

        const engine::Vec2 button = playtest::centerOf(*playtest::findNode("rotateAction"));
        Director::instance().touchDown(0, button);
        // Planted between touch and release, so that no draw made by the touch can shift the
        // sequence. The wheel's draw has to be the first one after the release.
        engine::seedRandom(seed);
        Director::instance().touchUp(0, button);
    }

    /// Counted from the first sector's edge, in sectors.
    static float stopPlace() { return std::fmod(playtest::findNode("wheelSprite")->getRotation(), 360.0f) / 30; }
};

TEST_F(FortuneWheelTest, ItStopsWellInsideTheSectorOfThePrizeThatItGivesAndShows) {
    // Rows follow the sectors in the order of rotation. lastDraw is the highest number that still
    // lands on the row: with 36 ending one row and 38 the next, the pack of every bonus has 37 and
    // 38. The last row ends at 99, the largest possible draw.
    const struct {
        unsigned lastDraw;
        Goods prize;
        const char* name;
        const char* count;  // empty for none
        const char* picture;
    } sectors[] = {
        {9, {{"rubies", 100}}, "FORTUNE_LOT_RUBBIES_2", "x100", "lottery_icon_ruby2.png"},
        {14, {{"earthquakes", 5}}, "FORTUNE_LOT_EARTHQUAKE_B", "x5", "lottery_icon_earthquake.png"},
        {19, {{"upgrades", 5}}, "FORTUNE_LOT_BOMB_UPGRADE_PACK_B", "x5", "lottery_icon_bomb_upgrade.png"},
        {31, {{"shields", 2}}, "FORTUNE_LOT_SHIELD_A", "x2", "lottery_icon_shields.png"},
        {36, {{"super bombs", 5}}, "FORTUNE_LOT_SUPERBOMB_B", "x5", "lottery_icon_bombs.png"},
        {38, everyBonus(7), "FORTUNE_LOT_TNT", "", "lottery_icon_bomb's_pack.png"},
        {50, {{"earthquakes", 2}}, "FORTUNE_LOT_EARTHQUAKE_A", "x2", "lottery_icon_earthquake.png"},
        {65, {{"rubies", 30}}, "FORTUNE_LOT_RUBBIES_1", "x30", "lottery_icon_ruby.png"},
        {70, {{"spins", 2}}, "FORTUNE_LOT_LUCKY_CHANCE", "x2", "lottery_icon_lucky_spin.png"},
        {82, {{"upgrades", 2}}, "FORTUNE_LOT_BOMB_UPGRADE_PACK_A", "x2", "lottery_icon_bomb_upgrade.png"},
        {87, {{"shields", 5}}, "FORTUNE_LOT_SHIELD_B", "x5", "lottery_icon_shields.png"},
        {99, {{"super bombs", 2}}, "FORTUNE_LOT_SUPERBOMB_A", "x2", "lottery_icon_bombs.png"},
    };
    float middle = 0.5f;
    for (const auto& [lastDraw, prize, name, count, picture] : sectors) {
        SCOPED_TRACE(lastDraw);
        const Goods before = goods();
        // The turn uses this spin up. As the goods were counted before it was added, the two
        // cancel out and the prize alone is left as the gain.
        player().increaseLotterySpinForValue(1);
        spinDrawing(lastDraw);
        game.wait(7.1f);
        // The middles lie at 0.5, 1.5 and so on up to 11.5. The tolerance keeps the stop about a
        // fifth of a sector, or 6 degrees, away from either edge.
        EXPECT_NEAR(stopPlace(), middle++, 0.301f);
        EXPECT_EQ(gainedSince(before), prize);
        EXPECT_EQ(savedGoods(), goods());
        EXPECT_EQ(textOf("priseLabel"), LocalizedString(name));
        const auto* shownCount = dynamic_cast<engine::Label*>(playtest::findNode("priseNode#101"));
        EXPECT_EQ(shownCount ? shownCount->getString() : "", count);
        const auto* shownPicture = dynamic_cast<engine::Sprite*>(playtest::findNode("priseNode#100"));
        ASSERT_TRUE(shownPicture && shownPicture->getFrame());
        EXPECT_EQ(shownPicture->getFrame(), engine::frameCache::get(picture));
    }
}

TEST_F(FortuneWheelTest, ItsTablesHoldTheNameOfEachPrizeAndNoOtherPrizeText) {
    std::set<std::string> names;
    for (const FortuneLot& prize : LOTS_ORDER) names.insert(lotName(prize.lot));
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const auto table = engine::files::read(engine::format("localization_strings/%s.strings", language));
        ASSERT_TRUE(table);
        std::set<std::string> prizeTexts;
        for (const auto& [key, text] : parseStringTable(*table))
            if (key.starts_with("FORTUNE_LOT_")) prizeTexts.insert(key);
        // Comparing whole sets finds faults both ways: a prize without a text, and a text that
        // belongs to no prize.
        EXPECT_EQ(prizeTexts, names);
    }
}

// The draw gives only prizes of the table; a value that is none finds nothing, and reads nothing past the sectors.
TEST(FortuneLots, AValueThatIsNoPrizeHasNoSectorAndNothingToGiveOrShow) {
    for (const int value : {0, 13}) {
        SCOPED_TRACE(value);
        const auto lot = static_cast<eFortuneLots>(value);
        // The table's size is one past its last index and so serves as the answer for "not found".
        EXPECT_EQ(lotNumberOfLot(lot), LOTS_ORDER.size());
        EXPECT_EQ(lotOf(lot), nullptr);
        EXPECT_EQ(lotSpriteName(lot), nullptr);
        EXPECT_EQ(lotName(lot), nullptr);
    }
    for (const FortuneLot& prize : LOTS_ORDER) EXPECT_EQ(lotOf(prize.lot), &prize);
}

TEST_F(FortuneWheelTest, ItSoundsAsItStartsToTurnAndAgainAsItGives) {
    const std::string turning = "sounds/interface/roulette_rotate.mp3", won = "sounds/interface/roulette_win.mp3";
    game.forgetSounds();
    spinDrawing(0);
    game.wait(6.9f);
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(turning));
    game.wait(0.2f);
    EXPECT_THAT(game.effectsPlayed(), testing::ElementsAre(turning, won));
}

TEST_F(FortuneWheelTest, ItSlowsDownEvenlyToAStop) {
    // Whole turns count here, so the rotation is not cut down to one circle as in stopPlace().
    const auto turned = [] { return playtest::findNode("wheelSprite")->getRotation(); };
    spinDrawing(0);
    game.wait(3.5f);
    const float halfway = turned();
    game.wait(3.6f);
    // Evenly slowing, it covers three quarters of its turn in the first half of the time.
    EXPECT_NEAR(halfway / turned(), 0.75f, 0.01f);
}

TEST_F(FortuneWheelTest, NothingClosesOrRestartsItWhileItTurns) {
    const Goods before = goods();
    // Two spins are given and one must be left; a second start would have used it up. The back
    // key, ignored during the turn, closes the window once the prize is given.
    player().increaseLotterySpinForValue(2);
    spinDrawing(0);
    game.pressBack();
    game.tap("closeWindow");
    game.tap("rotateAction");
    game.wait(7);
    EXPECT_EQ(gainedSince(before), (Goods{{"rubies", 100}, {"spins", 1}}));
    game.pressBack();
    EXPECT_EQ(state("window"), "none");
}

TEST_F(FortuneWheelTest, ASpinIsFreeEveryThreeDays) {
    spinDrawing(0);
    game.wait(7.1f);
    EXPECT_EQ(state("rubies"), "100");
    // The steps add up: after 71 hours a spin is still for sale, and one hour more makes the 72 of
    // three days. The wheel is opened anew for either reading.
    for (const auto& [hours, caption] : {std::pair{71, "IN_APP_BUY_TITLE"}, std::pair{1, "WHEEL_OF_FORTUNE_SPIN"}}) {
        game.pressBack();
        game.moveClock(hours * 3600);
        press("lotteryAction");
        EXPECT_EQ(textOf("spinLabel"), LocalizedString(caption));
    }
}

}  // namespace
