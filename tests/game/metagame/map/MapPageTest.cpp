/*
 * Checks where the player's badge stands on the map pages, at several screen sizes. For each
 * chapter a page is shown inside its scroll layer, then the progress is moved through the levels
 * one by one and the badge is placed anew. Its rectangle in world coordinates is compared with the
 * page and with the buttons.
 */
#include "metagame/map/ContractItem.h"
#include "metagame/map/MapAvatarNode.h"
#include "metagame/map/MapContentLayer.h"
#include "metagame/map/MapScrollLayer.h"
#include "support/GameTest.h"

namespace {

engine::Rect onScreen(const engine::Node* node) {
    return node->nodeToWorldTransform().apply(engine::Rect{{}, node->getContentSize()});
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one from
    // 0 to 10 and another from 10 to 20 pass as apart.
    return a.origin.x < b.right() && b.origin.x < a.right() && a.origin.y < b.top() && b.origin.y < a.top();
}

struct Screen {
    int width;
    int height;
};

class MapPageTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    MapPageTest() : GameTest({.host = {.width = GetParam().width, .height = GetParam().height}}) {}

    MapScrollLayer* showPage(int chapter) {
        loadResources(chapter);
        progress().currentPlayingChapterNumber = chapter;
        return show(MapScrollLayer::createWithPage(MapContentLayer::createFromCCBWithChpaterNumber(chapter), nullptr));
    }
};

TEST_P(MapPageTest, TheBadgeStandsBesideItsLevelAndCoversNoOtherButton) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        MapScrollLayer* scroll = showPage(chapter);
        const MapContentLayer* page = scroll->getMapPage();
        const MapAvatarNode* badge = scroll->getPlayerAvatar();
        const engine::Rect wholePage = onScreen(page);
        for (int level = 1; level <= kLevelsPerChapter; ++level) {
            progress().setProgressLevelNumber(level);
            scroll->updateAvatar(false);
            const engine::Rect standsAt = onScreen(badge);
            const engine::Rect button = onScreen(page->getContractItemWithNumber(level));
            // The badge stands to the right of its button, except at the last level, where it is
            // mirrored and stands on the left.
            EXPECT_EQ(badge->getFlipped(), level == kLevelsPerChapter);
            EXPECT_EQ(standsAt.center().x < button.center().x, level == kLevelsPerChapter) << level;
            // Two opposite corners are enough, because the rectangle's sides run parallel to those
            // of the page.
            EXPECT_TRUE(wholePage.contains(standsAt.origin) && wholePage.contains({standsAt.right(), standsAt.top()}))
                << "chapter " << chapter << ", level " << level << " runs off the page";
            for (int other = 1; other <= kLevelsPerChapter; ++other) {
                if (other == level) continue;
                EXPECT_FALSE(overlap(standsAt, onScreen(page->getContractItemWithNumber(other))))
                    << "chapter " << chapter << ": the badge of level " << level << " covers button " << other;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapPageTest,
                         testing::Values(Screen{800, 480}, Screen{2560, 1600}, Screen{1024, 768}, Screen{2400, 1080}));

}  // namespace
