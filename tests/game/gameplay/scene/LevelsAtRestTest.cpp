// Every level as it rests at its start, on screens of several shapes: the controls over it must leave its building,
// its bonus boxes and its people in sight.

#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "physics/bodies/Body.h"
#include "playtest/ClearView.h"
#include "playtest/GameState.h"
#include "support/GameTest.h"

namespace {

/// The chapter that stands for the lesson levels.
constexpr int kLessons = -1;
/// Longer than the opening camera run, which ends with the view at rest.
constexpr float kOpeningSeconds = 5;

/// Each beam, bonus box and person under a control, one to a line; empty when the level is in clear view.
std::string whatLiesUnderTheControls() {
    std::string found;
    for (const auto& [body, control, depth] : playtest::whatLiesUnderTheControls()) {
        const b2Vec2 at = body->getBody()->GetPosition();
        found += engine::format("\n  %s at %.1f,%.1f, %.1f points under the %s", body->getSpriteFrameName().c_str(),
                                at.x, at.y, depth, control.c_str());
    }
    return found;
}

/// The levels of one chapter, or the lessons, on a screen of one shape.
class LevelsAtRest : public GameTest, public testing::WithParamInterface<std::tuple<engine::Size, int>> {
protected:
    LevelsAtRest()
        : GameTest({.host = {.width = static_cast<int>(std::get<0>(GetParam()).width),
                             .height = static_cast<int>(std::get<0>(GetParam()).height)}}) {}
};

TEST_P(LevelsAtRest, LeaveTheBuildingTheBoxesAndThePeopleClearOfTheControls) {
    game.launch();
    ASSERT_TRUE(game.waitUntil([] { return playtest::stateValue("scene") == "menu"; }));
    // A player who has every bonus and the super bomb: the bonus column and the bomb strip at their largest.
    for (const TutorialTables::Lesson& lesson : TutorialTables::kLessons) player().setTutorialCompletedFlag(lesson.key);

    const int chapter = std::get<1>(GetParam());
    const int count = chapter == kLessons ? std::ssize(TutorialTables::kLessons) : 30;
    for (int number = 1; number <= count; ++number) {
        if (chapter == kLessons)
            game.startTutorial(number);
        else
            game.startLevel(chapter, number);
        game.wait(kOpeningSeconds);
        const std::string where =
            chapter == kLessons ? engine::format("lesson %d", number) : engine::format("level %d-%d", chapter, number);
        const std::string found = whatLiesUnderTheControls();
        EXPECT_TRUE(found.empty()) << where << ":" << found;
        GameDirector::sharedDirector()->backToMap();
        game.wait(0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelsAtRest,
                         testing::Combine(testing::Values(engine::Size{480, 320}, engine::Size{1024, 768},
                                                          engine::Size{1280, 720}, engine::Size{2400, 1080}),
                                          testing::Values(0, 1, 2, 3, 4, 5, kLessons)),
                         [](const auto& info) {
                             const engine::Size size = std::get<0>(info.param);
                             const int chapter = std::get<1>(info.param);
                             return engine::format(
                                 "%dx%d_%s", static_cast<int>(size.width), static_cast<int>(size.height),
                                 chapter == kLessons ? "lessons" : engine::format("chapter%d", chapter).c_str());
                         });

}  // namespace
