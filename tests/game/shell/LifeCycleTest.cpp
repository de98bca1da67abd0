#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "playtest/GameState.h"
#include "shell/Notifications.h"
#include "support/GameTest.h"

namespace {

using playtest::stateValue;
using testing::ElementsAre;

/// The launched game in a level, with the steps of leaving it put in the order in which they happen.
class LifeCycle : public GameTest {
protected:
    void SetUp() override {
        game.launch();
        ASSERT_TRUE(game.waitUntil([] { return stateValue("scene") == "menu"; }));
        game.startLevel(1, 5);
        game.wait(1);
        log.lines.clear();
    }

    /// The steps among the log, a word each; the hint's removal tells whether the level was paused by then.
    std::vector<std::string> steps() const {
        constexpr std::pair<const char*, const char*> kSteps[] = {
            {"player_progress.db", "save"},         {"hint removed while paused", "pause, hint"},
            {"hint removed while running", "hint"}, {"showLocalNotification", "notify"},
            {"tracking stopped", "stop analytics"}, {"statistics.db", "save statistics"},
        };
        std::vector<std::string> found;
        for (const std::string& line : log.lines) {
            for (const auto& [text, step] : kSteps)
                if (line.find(text) != line.npos && (found.empty() || found.back() != step)) found.emplace_back(step);
        }
        return found;
    }

    engine::Subscription hints{notifications::kHintShouldBeRemoved, nullptr, [](const engine::Dictionary&) {
                                   engine::log("hint removed while %s",
                                               stateValue("level.paused") == "true" ? "paused" : "running");
                               }};
};

TEST_F(LifeCycle, LeavingPausesTheLevelBeforeTheServicesAreToldAndEndingSavesBeforeScheduling) {
    engine::Director::instance().enterBackground();
    EXPECT_THAT(steps(), ElementsAre("save", "pause, hint", "notify", "stop analytics", "save statistics"));

    engine::Director::instance().enterForeground();
    log.lines.clear();
    engine::Director::instance().end();
    EXPECT_THAT(steps(), ElementsAre("save", "stop analytics", "save statistics", "notify"));
}

}  // namespace
