/*
 * Opens the game's screens and windows on two screen sizes in two languages and measures their
 * layout. Boxes are brought into world space and compared there: a text must lie on the screen and
 * within the panel behind it, and a window's figure must not cover texts or buttons. One point of
 * excess is tolerated throughout. The checks see just the nodes that are visible at that moment,
 * so the tests let the game run for a while before they measure.
 */
#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/interface/GameMenuLayer.h"
#include "gameplay/interface/PauseLayer.h"
#include "gameplay/result/WinLoseWindowLayer.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "metagame/map/ContractWindowLayer.h"
#include "metagame/map/MapScene.h"
#include "metagame/map/PlayerParametersLayer.h"
#include "metagame/menu/ChooseChapterWindowLayer.h"
#include "metagame/menu/ChooseTutorialWindowLayer.h"
#include "metagame/menu/CreditsWindowLayer.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "metagame/menu/TutorialAwardWindowLayer.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "metagame/shops/FortuneWheelWindowLayer.h"
#include "metagame/shops/ItemMallWindowLayer.h"
#include "metagame/shops/QuickPaymentMallWindowLayer.h"
#include "metagame/shops/UnlockLevelsWindowLayer.h"
#include "skeleton/Skeleton.h"
#include "support/MenusTest.h"
#include "toolkit/windows/AlertWindowLayer.h"
#include "toolkit/windows/WindowsManagerLayer.h"
#include "ui/BitmapLabel.h"
#include "ui/ControlButton.h"
#include "ui/NineSliceSprite.h"
#include "ui/ScrollView.h"

using engine::Node;
using engine::Rect;

namespace {

// Two opposite corners are mapped and then united, so the box comes out the right way round even
// when a parent mirrors the node. That suits nodes that are moved, scaled or flipped, not ones
// turned by an odd angle.
Rect onScreen(const Node& node) {
    const Rect corner{node.convertToWorldSpace({}), {}};
    return corner.united({node.convertToWorldSpace(node.getContentSize().at(1, 1)), {}});
}

/// A bitmap font's line is blank above and below its letters.
Rect inkOf(const engine::Label& label) {
    Rect ink = onScreen(label);
    if (!dynamic_cast<const engine::BitmapLabel*>(&label)) return ink;
    // Only the first line's top and the last line's bottom are trimmed, each by 12% of one line: a
    // box 100 high with two lines loses 6 at either end and keeps 88.
    const auto lines = static_cast<float>(1 + std::ranges::count(label.getString(), '\n'));
    const float blank = 0.12f * ink.size.height / lines;
    ink.origin.y += blank;
    ink.size.height -= 2 * blank;
    return ink;
}

/// In points; 0 or less when it fits.
float overhang(const Rect& inner, const Rect& outer) {
    // The worst of the four sides counts: an inner box that ends at 110 in an outer one that ends
    // at 100 gives 10. A negative result is the narrowest margin left.
    return std::max({outer.origin.x - inner.origin.x, outer.origin.y - inner.origin.y, inner.right() - outer.right(),
                     inner.top() - outer.top()});
}

// A node lies within itself. The climb ends at a null parent, so a null node or an unrelated root
// gives false.
bool isWithin(const Node* node, const Node* root) {
    return node && (node == root || isWithin(node->getParent(), root));
}

// Looks at every scroll view above the label, since a text that one of them has moved out of sight
// needs no room on the screen.
bool isScrolledAway(const Node& label) {
    for (const Node* node = &label; node; node = node->getParent())
        if (dynamic_cast<const engine::ScrollView*>(node) && !node->containsWorldPoint(playtest::centerOf(label)))
            return true;
    return false;
}

/// The first frame, panel or button among `beneath` that lies under the label's centre.
const Node* panelOf(const Node& label, std::span<Node* const> beneath) {
    for (const Node* node : beneath)
        if (dynamic_cast<const engine::NineSliceSprite*>(node) && node->containsWorldPoint(playtest::centerOf(label)))
            return node;
    // Text on the bare scene has no panel.
    return nullptr;
}

/// Every text that `root` shows lies on the screen, and within whatever it is written on.
void expectTextsFit(const Node* root = engine::Director::instance().getRunningScene()) {
    // Callers pass the result of a search, so a layer that isn't showing fails here.
    ASSERT_TRUE(root);
    const Rect screen{{}, engine::Director::instance().getWinSize()};
    std::vector<Node*> nodes = playtest::visibleNodes();
    // Erasing keeps the order of the nodes, on which the search for the panel depends.
    std::erase_if(nodes, [&](const Node* node) { return !isWithin(node, root); });
    int texts = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto* label = dynamic_cast<engine::Label*>(nodes[i]);
        if (!label || label->getString().empty() || isScrolledAway(*label)) continue;
        ++texts;
        SCOPED_TRACE(label->getName() + " \"" + label->getString() + '"');
        EXPECT_LE(overhang(inkOf(*label), screen), 1) << "off the screen";
        // The nodes run from front to back, so those from the label onwards are the ones beneath
        // it, and the first hit is the nearest panel.
        const Node* panel = panelOf(*label, std::span(nodes).subspan(i));
        EXPECT_LE(panel ? overhang(inkOf(*label), onScreen(*panel)) : 0, 1) << "off its panel";
    }
    // A screen with no text to measure would otherwise pass.
    EXPECT_GT(texts, 0);
}

/// In points; 0 or less when the two don't meet.
float overlap(const Rect& a, const Rect& b) {
    // Boxes must meet on both axes, so the smallest value decides: spans 0 to 10 and 8 to 20
    // overlap by 2, however much the boxes share in height. A gap on either axis makes it
    // negative.
    return std::min({a.right() - b.origin.x, b.right() - a.origin.x, a.top() - b.origin.y, b.top() - a.origin.y});
}

// The skeleton's bounding box is in its parent's coordinates, so the parent converts it. The
// figure must therefore have a parent, as those from `figuresOf` do.
Rect drawnBox(const engine::Skeleton& figure) {
    const Rect box = figure.boundingBox();
    const Node& parent = *figure.getParent();
    return Rect{parent.convertToWorldSpace(box.origin), {}}.united(
        {parent.convertToWorldSpace({box.right(), box.top()}), {}});
}

/// What a window stands in its personage node.
std::vector<const engine::Skeleton*> figuresOf(const Node* window) {
    // Only direct children of the personage node count; other skeletons in the window are passed
    // over.
    std::vector<const engine::Skeleton*> figures;
    for (const Node* node : playtest::visibleNodes())
        if (const auto* figure = dynamic_cast<const engine::Skeleton*>(node);
            figure && isWithin(figure, window) && figure->getParent()->getName() == "personageNode")
            figures.push_back(figure);
    return figures;
}

/// The figure that a window stands in its personage node covers none of its texts and buttons.
void expectFiguresClear(const Node* window) {
    std::vector<Node*> nodes = playtest::visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return !isWithin(node, window); });
    // With no figure the loop doesn't run and the check passes; the count given to
    // `expectWindowFits` is what demands one.
    for (const engine::Skeleton* figure : figuresOf(window)) {
        const Rect drawn = drawnBox(*figure);
        for (const Node* other : nodes) {
            const auto* label = dynamic_cast<const engine::Label*>(other);
            const bool button =
                dynamic_cast<const engine::ControlButton*>(other) || dynamic_cast<const engine::MenuItem*>(other);
            // Anything that is neither a button nor a label with text may lie under the figure.
            if (!button && !(label && !label->getString().empty())) continue;
            SCOPED_TRACE(other->getName());
            EXPECT_LE(overlap(drawn, label ? inkOf(*label) : onScreen(*other)), 1) << "under the figure";
        }
    }
}

class Screens : public MenusTest, public testing::WithParamInterface<desktop::HostOptions> {
protected:
    Screens() : MenusTest({.host = GetParam()}) {}

    /// With a count, the window stands that many figures, each at its idle animation.
    void expectWindowFits(WindowLayer* window, std::optional<std::size_t> figures = {}) {
        ASSERT_TRUE(window);
        SCOPED_TRACE(window->getClassName());
        // Keeps the window alive until the end of this method, whatever the manager lets go of
        // when it closes.
        const engine::Retained<WindowLayer> kept = window;
        WindowsManagerLayer* manager = playtest::findVisible<WindowsManagerLayer>();
        manager->showWindow(window, false);
        game.wait(4);  // a result counts its stars first
        expectTextsFit(window);
        expectFiguresClear(window);
        // Without a count any number of figures will do, though they have been checked for overlap
        // already.
        if (figures) {
            EXPECT_EQ(figuresOf(window).size(), *figures);
            for (const engine::Skeleton* figure : figuresOf(window)) EXPECT_EQ(figure->getAnimationName(), "idle");
        }
        window->closeWindow();
        game.stepFrames(1);
    }
};

TEST_P(Screens, TheMenuAndItsWindows) {
    // The test starts on the menu, so this measures it before any window opens.
    expectTextsFit();
    expectWindowFits(CreditsWindowLayer::createFromCCB());
    expectWindowFits(ChooseChapterWindowLayer::createFromCCB());
    expectWindowFits(ChooseTutorialWindowLayer::createFromCCB());
    expectWindowFits(QuitGameWindowLayer::createFromCCB());
    for (const bool awarded : {false, true})
        expectWindowFits(TutorialAwardWindowLayer::createFromCCBWithAwardGivenFlag(awarded));
    // The alert shows itself, so it is measured in place and not handed to `expectWindowFits`.
    AlertWindowLayer::showProductPurchasedAlert("1000", {});
    game.wait(1);
    expectTextsFit(AlertWindowLayer::showingAlert());
}

TEST_P(Screens, TheMapAndItsShops) {
    openMap();
    game.wait(1);
    expectWindowFits(EnergyShopWindowLayer::createFromCCB(), 1);
    expectWindowFits(FortuneWheelWindowLayer::createFromCCB(), 0);
    expectWindowFits(QuickPaymentMallWindowLayer::createFromCCB(), 1);
    // Chapters count from 0, so this names the last one.
    expectWindowFits(UnlockLevelsWindowLayer::createFromCCBWithChapterNumb(kChapterCount - 1), 1);
    for (const bool variant : {false, true}) {
        expectWindowFits(ItemMallWindowLayer::createFromCCB(variant), 0);
        expectWindowFits(BundleSalesPackWindowLayer::createFromCCB(variant), 1);
    }
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        playtest::findVisible<MapScene>()->pushChapter(chapter);
        game.wait(1);
        expectTextsFit(playtest::findVisible<PlayerParametersLayer>());
        // The level steps down as the chapter goes up: chapter 0 shows its highest level, chapter
        // 1 the one before, so the contracts differ in both numbers.
        expectWindowFits(ContractWindowLayer::createFromCCB(chapter, kLevelsPerChapter - chapter), 1);
    }
}

TEST_P(Screens, ALevelAndItsWindows) {
    game.startLevel(1, 2);
    game.wait(6);
    expectTextsFit();
    press("pauseButton");
    expectTextsFit(playtest::findVisible<PauseLayer>());
    game.pressBack();
    expectWindowFits(QuitWindowLayer::createFromCCB());
    expectWindowFits(ContractRestartWindowLayer::createFromCCB(1, 2), 1);
    for (const bool won : {false, true}) {
        // One flag fills the outcome and both extras, so the first round shows a loss with nothing
        // earned and the second a win with everything.
        const LevelReport report{
            won,   eAdditionalConditionTypes::HumanKill, won, eAdditionalBonuses::BonusBoxes, won, HumanTypes::ManUsa,
            123456};
        // No figure count is given here, so neither the number of figures nor their animation is
        // checked.
        expectWindowFits(WinLoseWindowLayer::createFromCCBWithLevelReport(report, &kStandardReward));
    }
}

TEST_P(Screens, EveryChaptersScenery) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        game.startLevel(chapter, 2);
        game.wait(1);
        expectTextsFit(playtest::findVisible<GameMenuLayer>());
        GameDirector::sharedDirector()->backToMap();
        // The next level starts only once the map is back, so each chapter is entered from the
        // same place.
        waitFor("scene", "map");
    }
}

TEST_P(Screens, EveryLesson) {
    // Lessons are numbered from 1, so the count itself is the last number.
    for (int number = 1; number <= std::ssize(TutorialTables::kLessons); ++number) {
        SCOPED_TRACE(number);
        game.startTutorial(number);
        game.stepFrames(2);  // the previous lesson leaves the stage
        // A lesson that doesn't begin in time ends the test, as there would be no tutorial layer
        // to measure.
        ASSERT_TRUE(game.waitUntil([] { return state("tutorial") != "none"; }, 10));
        game.wait(0.5f);
        expectTextsFit(playtest::findVisible<TutorialLayer>());
    }
}

// The narrowest and the widest screen, which also take the small and the large art.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Values(desktop::HostOptions{960, 720, "en"}, desktop::HostOptions{960, 720, "ru"},
                                         desktop::HostOptions{2400, 1080, "en"},
                                         desktop::HostOptions{2400, 1080, "ru"}),
                         [](const auto& test) {
                             // Gives names such as ru_2400x1080; a test's name may hold only
                             // letters, digits and underscores.
                             return engine::format("%s_%dx%d", test.param.language.c_str(), test.param.width,
                                                   test.param.height);
                         });

}  // namespace
