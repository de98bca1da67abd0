/*
 * Checks the two choosers, for lessons and for chapters, by paging through them and comparing the
 * nodes on screen with the expected icons, captions, marks and dots. Where a node's position is
 * not proof enough, the screen is drawn with and without the node and the pixels are compared. The
 * lessons come from one table whose order is the order of the cards, so a test can work out which
 * cards belong to a page.
 */
#include <map>

#include "core/Text.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/MenusTest.h"
#include "toolkit/menus/MenuBatchItem.h"

using enum eTutorialsKeys;
using engine::format;

namespace {

class ChoosersTest : public MenusTest {
protected:
    /// The page whose place in the row shows the active dot, when each place shows one dot and every other place the
    /// inactive one; else -1.
    static int pageOfDots() {
        // The active and the inactive dot of a page lie on the same spot and only one is visible.
        // Grouping by x brings them together, and the map's order by key gives the row from left
        // to right.
        std::map<float, std::vector<const engine::SpriteFrame*>> shownAt;  // by place, left to right
        for (const engine::Sprite* dot : playtest::findNode("pageControlNode")->getChildrenOfType<engine::Sprite>()) {
            auto& shown = shownAt[dot->getPosition().x];
            if (dot->isVisible()) shown.push_back(dot->getFrame());
        }
        int page = -1, place = 0;
        for (const auto& [x, shown] : shownAt) {
            // An empty place or one with both dots showing makes the row invalid. So does a second
            // active dot, while a row with none leaves page at -1.
            if (shown.size() != 1) return -1;
            if (shown[0] == engine::frameCache::get("page_point_active.png")) {
                if (page >= 0) return -1;
                page = place;
            } else if (shown[0] != engine::frameCache::get("page_point_inactive.png")) {
                return -1;
            }
            ++place;
        }
        return page;
    }

    static bool shows(const engine::Sprite& sprite, const char* frame) {
        // Pointers are compared, so this holds only if the sprite uses the very frame that the
        // cache returns for the name.
        return sprite.getFrame() == engine::frameCache::get(frame);
    }

    static bool showsText(const std::string& text) {
        return std::ranges::any_of(playtest::findAllVisible<engine::Label>(),
                                   [&](const engine::Label* label) { return label->getString() == text; });
    }
};

struct Card {
    // The number of the key is part of the button's name, tutorial# and then the number. None
    // belongs to the award card, which has no lesson.
    eTutorialsKeys key;
    const char* title;
    const char* icon;
};

// Two to a page, the award first.
constexpr std::array<Card, 12> kCards{{
    {None, "CHOOSE_TUTORIAL_AWARD_SLOT", "tutorial_icon_award.png"},
    {FirstLevel, "CHOOSE_TUTORIAL_DEFAULT_BOMB_SLOT", "tutorial_icon_bomb.png"},
    {PowerfulBomb, "CHOOSE_TUTORIAL_POWERFULL_BOMB_SLOT", "tutorial_icon_bomb_powerfull.png"},
    {ShrapnelBomb, "CHOOSE_TUTORIAL_SHRAPNEL_BOMB_SLOT", "tutorial_icon_bomb_shrapnel.png"},
    {FireBomb, "CHOOSE_TUTORIAL_FIRE_BOMB_SLOT", "tutorial_icon_bomb_napalm.png"},
    {VacuumBomb, "CHOOSE_TUTORIAL_VACUUM_BOMB_SLOT", "tutorial_icon_bomb_vacuum.png"},
    {FreezeBomb, "CHOOSE_TUTORIAL_FREEZE_BOMB_SLOT", "tutorial_icon_bomb_ice.png"},
    {LaserBomb, "CHOOSE_TUTORIAL_LASER_BOMB_SLOT", "tutorial_icon_bomb_laser.png"},
    {SuperBomb, "CHOOSE_TUTORIAL_SUPER_BOMB_SLOT", "tutorial_icon_bomb_super.png"},
    {ShieldBonus, "CHOOSE_TUTORIAL_SHIELD_BONUS_SLOT", "tutorial_icon_shield.png"},
    {EarthquakeBonus, "CHOOSE_TUTORIAL_EARTHQUAKE_BONUS_SLOT", "tutorial_icon_earthquake.png"},
    {BombUpgradeBonus, "CHOOSE_TUTORIAL_BOMBUPGRADE_BONUS_SLOT", "tutorial_icon_upgrade.png"},
}};
constexpr int kPages = kCards.size() / 2;

TEST_F(ChoosersTest, EachLessonCardShowsItsIconAndCaptionFlushRightAndTheDoneMarkAfterIt) {
    // The won lessons are cards 4, 7 and 11, on pages 2, 3 and 5, each beside a lesson not won, so
    // a mark on the wrong card of a page is noticed.
    constexpr std::array kWon{FireBomb, LaserBomb, BombUpgradeBonus};
    for (const eTutorialsKeys key : kWon) player().setTutorialSpecialLevelsCompletedFlag(key);
    player().setTutorialSpecialLevelsCompletedAwardFlag(true);
    press("showTutorials");
    EXPECT_EQ(textOf("titleLabel"), LocalizedString("CHOOSE_TUTORIAL_WINDOW_TITLE"));

    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(page);
        if (page > 0) press("pageRight");
        EXPECT_EQ(pageOfDots(), page);
        EXPECT_EQ(playtest::findNode("pageLeft") != nullptr, page > 0);
        EXPECT_EQ(playtest::findNode("pageRight") != nullptr, page < kPages - 1);
        // Page 2, counted from 0, takes the cards 4 and 5, FireBomb and VacuumBomb.
        for (const Card& card : std::span(kCards).subspan(2 * page, 2)) {
            SCOPED_TRACE(card.title);
            const auto* button =
                dynamic_cast<MenuBatchItem*>(playtest::findNode(format("tutorial#%d", toInt(card.key))));
            ASSERT_TRUE(button);
            EXPECT_TRUE(shows(*button->getNormalSprite(), card.icon));

            // The card's slot is two levels above its button; the caption and the mark are
            // children of the slot, not of the button.
            const engine::Node* slot = button->getParent()->getParent();
            const engine::Size size = slot->getContentSize();
            const std::vector<engine::Label*> captions = slot->getChildrenOfType<engine::Label>();
            ASSERT_EQ(captions.size(), 1u);
            EXPECT_EQ(captions[0]->getString(), LocalizedString(card.title));
            // Anchored at its lower right corner, the caption keeps its right edge at 87.3% of the
            // slot's width and grows to the left when the text is longer.
            EXPECT_EQ(captions[0]->getAnchorPoint(), (engine::Vec2{1, 0}));
            EXPECT_EQ(captions[0]->getPosition(), size.at(0.873f, 0.045f));

            const auto* mark = dynamic_cast<engine::Sprite*>(slot->getChildByTag(20));
            ASSERT_TRUE(mark);
            EXPECT_TRUE(shows(*mark, "tutorial_icon_ok.png"));
            EXPECT_EQ(mark->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
            EXPECT_EQ(mark->getPosition(), size.at(0.9f, 0.1f));
            EXPECT_FLOAT_EQ(mark->getContentSize().height * mark->getScaleY(), 0.2f * size.height);
            // The award card has no lesson to be won, so its mark follows the award flag set
            // above.
            EXPECT_EQ(mark->isVisible(), card.key == None || std::ranges::count(kWon, card.key) == 1);
        }
    }
    press("pageLeft");
    EXPECT_EQ(pageOfDots(), kPages - 2);
}

/// The pixels of the frame that change when the node is hidden, as (x, y) of the screen.
std::vector<std::pair<int, int>> pixelsDrawnBy(engine::Node& node) {
    const auto frame = [] {
        engine::Director::instance().draw();
        return engine::Renderer::instance().readPixels();
    };
    // No frame is stepped between the two pictures, so nothing but the hidden node makes them
    // differ. Pixels where the node has the colour of what lies behind it are not found.
    const std::vector<engine::Color4> with = frame();
    node.setVisible(false);
    const std::vector<engine::Color4> without = frame();
    node.setVisible(true);
    const int width = static_cast<int>(engine::Director::instance().getWinSize().width);
    std::vector<std::pair<int, int>> pixels;
    // Pixels are stored row after row: at a width of 800, index 1605 is x 5 in row 2.
    for (std::size_t i = 0; i < with.size(); ++i)
        if (with[i] != without[i]) pixels.emplace_back(static_cast<int>(i) % width, static_cast<int>(i) / width);
    return pixels;
}

TEST_F(ChoosersTest, TheDoneTickIsSeenAfterTheCaptionAndCoversNoneOfIt) {
    for (const Card& card : kCards) player().setTutorialSpecialLevelsCompletedFlag(card.key);
    player().setTutorialSpecialLevelsCompletedAwardFlag(true);
    press("showTutorials");
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) press("pageRight");
        for (const Card& card : std::span(kCards).subspan(2 * page, 2)) {
            SCOPED_TRACE(card.title);
            engine::Node* slot = playtest::findNode(format("tutorial#%d", toInt(card.key)))->getParent()->getParent();
            const auto tick = pixelsDrawnBy(*slot->getChildByTag(20));
            const auto caption = pixelsDrawnBy(*slot->getChildrenOfType<engine::Label>().at(0));
            ASSERT_FALSE(tick.empty());
            ASSERT_FALSE(caption.empty());
            // The rightmost column of the caption must lie left of the first column of the tick,
            // so they may not share even one column.
            const int captionEnd = std::ranges::max(caption, {}, &std::pair<int, int>::first).first;
            const int tickStart = std::ranges::min(tick, {}, &std::pair<int, int>::first).first;
            EXPECT_GT(tickStart, captionEnd);
        }
    }
}

TEST_F(ChoosersTest, TheChapterChooserCountsTheStarsAndBadgesAChapterWithAllNinety) {
    const auto hasBadge = [](int chapter) {
        for (const engine::Sprite* sprite :
             playtest::findNode(format("chapter#%d", chapter))->getChildrenOfType<engine::Sprite>())
            if (sprite->getFrame() == engine::frameCache::get("chspter_all_star.png")) return true;
        return false;
    };
    // 29 levels with 3 stars make 87, and the last level adds the rest: 2 for a total of 89 and 3
    // for 90.
    for (int level = 1; level < kLevelsPerChapter; ++level) progress().applyLevelProgress(0, level, 3, 1);
    progress().applyLevelProgress(0, kLevelsPerChapter, 2, 1);
    progress().setChapterNumberUnlocked(1);
    openMap();
    for (const int stars : {89, 90}) {
        SCOPED_TRACE(stars);
        progress().applyLevelProgress(0, kLevelsPerChapter, stars - 87, 1);
        press("chapterButton");
        EXPECT_EQ(textOf("titleLabel"), LocalizedString("CHOOSE_CHAPTER_WINDOW_TITLE"));
        EXPECT_EQ(pageOfDots(), 0);
        EXPECT_TRUE(showsText(format("%d/540", stars)));
        EXPECT_EQ(hasBadge(0), stars == 90);
        EXPECT_FALSE(hasBadge(1));
        game.pressBack();
        game.wait(0.5f);
    }

    // Another chapter loads behind the loading view, which then goes.
    press("chapterButton");
    game.tap("chapter#1");
    EXPECT_TRUE(showsText(LocalizedString("LOADING_TITLE")));
    game.wait(1);
    EXPECT_EQ(state("chapter"), "1");
    EXPECT_EQ(state("window"), "none");
    EXPECT_FALSE(showsText(LocalizedString("LOADING_TITLE")));
}

TEST_F(ChoosersTest, APressedCardShowsItsOwnPictureAndALockedChapterLightsUpUnderTheFinger) {
    // The colour of the picture shown, at rest and under a finger that then slides away.
    const auto looks = [this](const std::string& card) {
        const auto* button = dynamic_cast<MenuBatchItem*>(playtest::findNode(card));
        const auto shown = [button] {
            const engine::Sprite* normal = button->getNormalSprite();
            // A button shows either its normal or its selected picture, so the visible one tells
            // the colour that the player sees.
            return (normal->isVisible() ? normal : button->getSelectedSprite())->getColor();
        };
        const engine::Color3 resting = shown();
        engine::Director::instance().touchDown(0, playtest::centerOf(*button));
        const engine::Color3 pressed = shown();
        // The finger leaves the card before it is lifted, so the card is not chosen and the window
        // stays open for the next look.
        engine::Director::instance().touchMove(0, {1, 1});
        engine::Director::instance().touchUp(0, {1, 1});
        game.stepFrames(2);
        return std::pair{resting, pressed};
    };
    constexpr engine::Color3 kLit{255, 255, 255};
    constexpr engine::Color3 kDim{166, 166, 166};

    press("showTutorials");
    EXPECT_EQ(looks("tutorial#2"), std::pair(kLit, kLit));
    game.pressBack();
    game.wait(0.5f);

    openMap();
    press("chapterButton");
    EXPECT_EQ(looks("chapter#0"), std::pair(kLit, kLit));
    // Nothing unlocks chapter 1 in this test, so it is dim at rest and turns bright only while it
    // is pressed.
    EXPECT_EQ(looks("chapter#1"), std::pair(kDim, kLit)) << "locked";
}

}  // namespace
