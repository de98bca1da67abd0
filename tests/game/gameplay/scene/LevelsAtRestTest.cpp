// Every level as it rests at its start, on screens of several shapes: the controls over it must leave its building,
// its bonus boxes and its people in sight.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <numbers>
#include <set>

#include "core/Text.h"
#include "gameplay/GameDirector.h"
#include "gameplay/scene/GameWorld.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "gameplay/world/GameWorldLayer.h"
#include "physics/bodies/Beam.h"
#include "physics/objects/ScriptBody.h"
#include "playtest/GameState.h"
#include "support/GameTest.h"

using engine::Vec2;

namespace {

/// The chapter that stands for the lesson levels.
constexpr int kLessons = -1;
/// Longer than the opening camera run, which ends with the view at rest.
constexpr float kOpeningSeconds = 5;
/// An edge that a control touches within a point stays in sight.
constexpr float kUnseenOverlap = 1;

/// Levels whose content is being changed: what lies under their controls is printed, and fails nothing yet.
const std::set<std::string> kBeingChanged{"level 0-10", "level 0-14", "level 0-18", "level 1-1", "lesson 4"};

/// A control that the player must see past: its layout member, and the radius of its corners as a share of its
/// shorter side.
struct Control {
    const char* member;
    float rounding;
};
/// The trays' corners, from their picture.
constexpr float kTrayRounding = 28.0f / 64;
constexpr std::array<Control, 6> kControls{{{"explodeButton", 0.5f},
                                            {"pauseButton", 0.5f},
                                            {"restartButton", 0.5f},
                                            {"bombsInventoryBack", kTrayRounding},
                                            {"bonusInventoryBack", kTrayRounding},
                                            {"starsBatchNode", 0}}};

/// A control's outline on the screen: a rectangle with rounded corners.
struct Shape {
    engine::Rect rect;
    float radius;

    /// How far inside the point lies, in screen points; 0 or less outside.
    float depthOf(Vec2 point) const {
        const Vec2 half{rect.size.width / 2 - radius, rect.size.height / 2 - radius};
        const Vec2 beyond{std::abs(point.x - rect.center().x) - half.x, std::abs(point.y - rect.center().y) - half.y};
        const float outside = std::hypot(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f));
        return radius - outside - std::min(std::max(beyond.x, beyond.y), 0.0f);
    }
};

engine::Rect screenRectOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const std::array corners{node.convertToWorldSpace(size.at(0, 0)), node.convertToWorldSpace(size.at(1, 0)),
                             node.convertToWorldSpace(size.at(0, 1)), node.convertToWorldSpace(size.at(1, 1))};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

/// Points along the edges of the body's shapes, in the world.
std::vector<b2Vec2> outlineOf(const b2Body& body) {
    constexpr int kSteps = 8;
    std::vector<b2Vec2> points;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture->GetShape())) {
            for (int i = 0; i < polygon->m_count; ++i) {
                const b2Vec2 from = polygon->m_vertices[i], to = polygon->m_vertices[(i + 1) % polygon->m_count];
                for (int step = 0; step < kSteps; ++step)
                    points.push_back(body.GetWorldPoint(from + (static_cast<float>(step) / kSteps) * (to - from)));
            }
        } else if (const auto* circle = dynamic_cast<const b2CircleShape*>(fixture->GetShape())) {
            for (int step = 0; step < 4 * kSteps; ++step) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / (4 * kSteps);
                points.push_back(
                    body.GetWorldPoint(circle->m_p + circle->m_radius * b2Vec2(std::cos(angle), std::sin(angle))));
            }
        }
    }
    return points;
}

/// How far inside the shape the outline reaches, in screen points; 0 when it stays outside.
float deepestPoint(const std::vector<b2Vec2>& outline, const Shape& shape) {
    float depth = 0;
    for (const b2Vec2 point : outline)
        depth = std::max(depth, shape.depthOf(playtest::worldToScreen({point.x, point.y})));
    return depth;
}

bool mustBeSeen(const Body& body) {
    using enum eScriptObjectType;
    if (dynamic_cast<const Beam*>(&body)) return true;
    const auto* object = dynamic_cast<const ScriptBody*>(&body);
    return object && (object->getScriptObjectType() == BonusBox || object->getScriptObjectType() == Man ||
                      object->getScriptObjectType() == Girl || object->getScriptObjectType() == ShieldedGirl);
}

/// Each control shown, with what lies under it; empty when the level is in clear view.
std::string whatLiesUnderTheControls(const GameWorld& level) {
    std::vector<std::pair<std::string, Shape>> controls;
    for (const auto [member, rounding] : kControls) {
        const engine::Node* control = playtest::findNode(member);
        if (!control || !control->isVisibleInTree()) continue;
        const engine::Rect rect = screenRectOf(*control);
        controls.emplace_back(member, Shape{rect, rounding * std::min(rect.size.width, rect.size.height)});
    }
    const GameWorldLayer& world = *level.getGameWorldLayer();
    std::vector<const Body*> bodies(world.getBeamsArray().begin(), world.getBeamsArray().end());
    for (const auto& body : world.getOtherBodiesArray()) bodies.push_back(body.get());

    std::string found;
    for (const Body* body : bodies) {
        if (!mustBeSeen(*body)) continue;
        const std::vector<b2Vec2> outline = outlineOf(*body->getBody());
        for (const auto& [name, shape] : controls) {
            const float depth = deepestPoint(outline, shape);
            if (depth < kUnseenOverlap) continue;
            const b2Vec2 at = body->getBody()->GetPosition();
            found += engine::format("\n  %s at %.1f,%.1f, %.1f points under the %s", body->getSpriteFrameName().c_str(),
                                    at.x, at.y, depth, name.c_str());
        }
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
        const std::string found = whatLiesUnderTheControls(*playtest::runningLevel());
        if (!kBeingChanged.contains(where))
            EXPECT_TRUE(found.empty()) << where << ":" << found;
        else if (!found.empty())
            std::printf("%s, being changed:%s\n", where.c_str(), found.c_str());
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
