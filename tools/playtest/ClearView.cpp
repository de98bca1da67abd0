/*
 * Finds which bodies of the running level lie under its interface controls, and how deep. Both
 * sides are brought to screen points first: a control becomes a rounded rectangle around its node,
 * a body becomes a row of points along its fixtures' edges. Each point is then measured against
 * each control, and the deepest one decides. Nothing is kept between calls, so an answer holds
 * only for the moment at which it was asked.
 */
#include "playtest/ClearView.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gameplay/scene/GameWorld.h"
#include "gameplay/world/GameWorldLayer.h"
#include "physics/bodies/Beam.h"
#include "physics/objects/ScriptBody.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"

using engine::Vec2;

namespace playtest {

namespace {

/// A control that the player must see past: its layout member, and the radius of its corners as a share of its
/// shorter side.
struct Control {
    const char* member;
    float rounding;
};
/// The trays' corners, from their picture.
constexpr float kTrayRounding = 28.0f / 64;
// A rounding of 0.5 turns a square control into a circle and a longer one into a pill; 0 keeps
// square corners.
constexpr std::array<Control, 6> kControls{{{"explodeButton", 0.5f},
                                            {"pauseButton", 0.5f},
                                            {"restartButton", 0.5f},
                                            {"bombsInventoryBack", kTrayRounding},
                                            {"bonusInventoryBack", kTrayRounding},
                                            {"starsBatchNode", 0}}};
// The least depth that counts, itself included: a body 0.6 points under a control is left out, one
// at 1.0 is reported.
constexpr float kUnseenOverlap = 1;

/// A control's outline on the screen: a rectangle with rounded corners.
struct Shape {
    engine::Rect rect;
    float radius;

    /// How far inside the point lies, in screen points; 0 or less outside.
    float depthOf(Vec2 point) const {
        // The rectangle is shrunk by the radius, and distance is taken from that core. With a 100
        // by 40 rectangle and radius 20 the core's half size is 30 by 0: the centre gives 20, the
        // middle of the right edge 20 - 20 = 0, and the sharp corner 20 - 28.3 = -8.3, so it lies
        // outside.
        const Vec2 half{rect.size.width / 2 - radius, rect.size.height / 2 - radius};
        const Vec2 beyond{std::abs(point.x - rect.center().x) - half.x, std::abs(point.y - rect.center().y) - half.y};
        const float outside = std::hypot(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f));
        // The last term counts only for points within the core, where both parts of `beyond` are
        // negative. Without it, a control with radius 0 would never show a depth above 0.
        return radius - outside - std::min(std::max(beyond.x, beyond.y), 0.0f);
    }
};

engine::Rect screenRectOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // All four corners are converted, since a turned or mirrored node can have any of them
    // leftmost or lowest; the answer is the upright box around them.
    const std::array corners{node.convertToWorldSpace(size.at(0, 0)), node.convertToWorldSpace(size.at(1, 0)),
                             node.convertToWorldSpace(size.at(0, 1)), node.convertToWorldSpace(size.at(1, 1))};
    // The comparison is by one coordinate, but whole points come back, hence `left.x` below.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

/// Points along the edges of the body's shapes, on the screen.
std::vector<Vec2> outlineOf(const b2Body& body) {
    constexpr int kSteps = 8;
    // Points are gathered in Box2D's world coordinates and converted to the screen at the end.
    // Shapes other than polygons and circles add none.
    std::vector<b2Vec2> points;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture->GetShape())) {
            for (int i = 0; i < polygon->m_count; ++i) {
                // The remainder joins the last corner to the first. Each edge leaves out its far
                // end, which the next edge adds, so a four-sided shape gives 32 points.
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
    std::vector<Vec2> onScreen;
    for (const b2Vec2 point : points) onScreen.push_back(worldToScreen({point.x, point.y}));
    return onScreen;
}

bool mustBeSeen(const Body& body) {
    using enum eScriptObjectType;
    if (dynamic_cast<const Beam*>(&body)) return true;
    const auto* object = dynamic_cast<const ScriptBody*>(&body);
    return object && (object->getScriptObjectType() == BonusBox || object->getScriptObjectType() == Man ||
                      object->getScriptObjectType() == Girl || object->getScriptObjectType() == ShieldedGirl);
}

}  // namespace

std::vector<Covered> whatLiesUnderTheControls() {
    const GameWorld* level = runningLevel();
    if (!level) throw Failure("no level is running");
    std::vector<std::pair<std::string, Shape>> controls;
    for (const auto [member, rounding] : kControls) {
        const engine::Node* control = findNode(member);
        if (!control || !control->isVisibleInTree()) continue;
        const engine::Rect rect = screenRectOf(*control);
        controls.emplace_back(member, Shape{rect, rounding * std::min(rect.size.width, rect.size.height)});
    }
    const GameWorldLayer& world = *level->getGameWorldLayer();
    std::vector<const Body*> bodies(world.getBeamsArray().begin(), world.getBeamsArray().end());
    for (const auto& body : world.getOtherBodiesArray()) bodies.push_back(body.get());

    std::vector<Covered> covered;
    for (const Body* body : bodies) {
        if (!mustBeSeen(*body)) continue;
        const std::vector<Vec2> outline = outlineOf(*body->getBody());
        for (const auto& [name, shape] : controls) {
            // Starting from 0 drops the negative depths of points outside.
            float depth = 0;
            for (const Vec2 point : outline) depth = std::max(depth, shape.depthOf(point));
            // A body under two controls is listed once for each. The pointer is borrowed from the
            // level's world and must not outlive the body.
            if (depth >= kUnseenOverlap) covered.push_back({body, name, depth});
        }
    }
    return covered;
}

}  // namespace playtest
