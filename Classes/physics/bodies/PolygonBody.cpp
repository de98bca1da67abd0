/*
 * Builds polygon bodies, either from a named shape or from a cut piece, and gives a piece a sprite
 * showing its own region of a picture. A piece gets its fixture first, then its picture offset,
 * then its sprite, because the sprite's corners are read back from the fixture. After that,
 * update() drives a one-way ending: due to die, at rest, dropped through other bodies, asleep,
 * faded, removed. The flags shouldDie_, dying_ and destroyed_ hold that progress, and update()
 * acts on them.
 */
#include "physics/bodies/PolygonBody.h"

#include "actions/Actions.h"
#include "physics/bodies/PolygonShape.h"
#include "physics/bombs/BombParameters.h"
#include "physics/fracture/AbstractBreaker.h"
#include "shell/PlatformParams.h"

using namespace engine::actions;

namespace {

// This is the square of a speed: 0.2 stands for about 0.45 world units a second.
constexpr float kRestingSquaredSpeed = 0.2f;
// This must stay at least as long as the border's fade, because only the end of this one triggers
// the removal of the sprites.
constexpr float kFadeSeconds = 0.75f;
constexpr float kBorderFadeSeconds = 0.5f;

// The span points into the fixture's own shape, so it is valid only while that fixture lives. The
// body must have a fixture, and only the head of its list is looked at.
std::span<const b2Vec2> outlineOf(const b2Body& body) {
    const b2Shape* shape = body.GetFixtureList()->GetShape();
    if (shape->GetType() != b2Shape::e_polygon) return {};
    return verticesOf(*static_cast<const b2PolygonShape*>(shape));
}

}  // namespace

PolygonBody* PolygonBody::polygonBodyFragmentWith(b2World* world, SpriteBatchNodeEXT* batch,
                                                  const sPolygonBodyBrokeDef& def, const sBombParameters* bomb,
                                                  bool withBorder) {
    auto* fragment = engine::make<PolygonBody>(world, batch);
    return fragment->initWithPolygonBrokeDef(def, bomb, withBorder) ? fragment : nullptr;
}

PolygonBody* PolygonBody::polygonBodyWithWorld(b2World* world, SpriteBatchNodeEXT* batch, const std::string& name,
                                               bool withBorder) {
    auto* body = engine::make<PolygonBody>(world, batch);
    return body->initWithBodyParameters(name, b2_dynamicBody, withBorder, false) ? body : nullptr;
}

bool PolygonBody::initWithPolygonBrokeDef(const sPolygonBodyBrokeDef& def, const sBombParameters* bomb,
                                          bool withBorder) {
    if (!def.picture) return false;
    setMaterialType(def.material);
    if (!createFragmentBodyWithParameters(def, bomb)) return false;
    // The texture coordinates are computed from this offset, so it has to be set before the sprite
    // is made.
    pictureOffset_ = def.slice.pictureOffset;
    if (!createSpriteWithPicture(def.picture, withBorder)) return false;
    synchronize();
    return true;
}

bool PolygonBody::createFragmentBodyWithParameters(const sPolygonBodyBrokeDef& def, const sBombParameters* bomb) {
    // Stricter than a size test: Box2D aborts on any polygon that is not convex or has no real area.
    const auto shape = makePolygonShape(def.slice.physicsVertices);
    if (!shape) return false;

    createBodyWithShape(*shape);
    b2Body* body = getBody();
    body->SetTransform(def.center, def.angle);
    body->SetLinearVelocity(def.linearVelocity);
    body->SetAngularVelocity(def.angularVelocity);
    // The impulse comes after the inherited velocities, which would otherwise overwrite it, and
    // the limits come last so that they cap the sum of both.
    if (bomb) {
        body->ApplyLinearImpulse(bomb->maxImpulse * def.forceDirection, def.forcePoint, true);
        limitSpeeds(bomb->maxLinearSpeed, bomb->maxAngularSpeed);
    }
    return true;
}

bool PolygonBody::createSpriteWithPicture(engine::SpriteFrame* picture, bool withBorder) {
    const float points = PlatformParams::PTM_Ratio_Current();
    const float skin = PlatformParams::PHYSIC_SKINS_Scale();
    const std::span<const b2Vec2> outline = outlineOf(*getBody());
    const sSliceParameters slice{{outline.begin(), outline.end()}, pictureOffset_};
    const engine::Size texture = picture->getTexture()->getSize();
    const std::vector<engine::Vec2> coordinates = AbstractBreaker::calculateTextCoordsWithParams(
        slice, AbstractBreaker::calculateTextCoordsCenter(slice, *picture), texture.width * skin,
        texture.height * skin);

    V3F_C4B_T2F_Polygon polygon;
    int count = 0;
    // Corners go from world units to points, and the shared index pairs each with its texture
    // coordinate. A fixture that is not a polygon leaves the count at 0, and
    // createSpriteWithPolygon() then refuses it.
    for (const b2Vec2 corner : outline) {
        polygon.vertices[count] = {corner.x * points,    corner.y * points,   0, {},
                                   coordinates[count].x, coordinates[count].y};
        ++count;
    }
    return createSpriteWithPolygon(picture, polygon, count, withBorder);
}

bool PolygonBody::createSpriteWithPolygon(engine::SpriteFrame* picture, const V3F_C4B_T2F_Polygon& polygon, int count,
                                          bool withBorder) {
    // A sprite needs a picture, and reads past its corners when there are fewer than three.
    if (!picture || count < 3) return false;
    replaceSprites([&](float border) { return engine::make<SpriteEXT>(picture, polygon, count, border); }, withBorder,
                   getMaterialType() == eMaterialTypes::Glass);
    return true;
}

// The vertices are copied, so the result outlives the fixture. They are in body coordinates, and
// the centre and angle place them in the world. The force direction and point are not set here, so
// a caller that wants a push must fill them in.
sPolygonBodyBrokeDef PolygonBody::generatePolygonBodyBrokeDef() const {
    const std::span<const b2Vec2> outline = outlineOf(*getBody());
    return {.slice = {{outline.begin(), outline.end()}, pictureOffset_},
            .picture = getSprite()->getFrame(),
            .material = getMaterialType(),
            .center = getB2Vec2Position(),
            .angle = getRadiansAngle(),
            .linearVelocity = getBody()->GetLinearVelocity(),
            .angularVelocity = getBody()->GetAngularVelocity()};
}

void PolygonBody::update(float dt) {
    // die() has already taken the body out of the physics, so nothing below may run after it.
    if (destroyed_) return;
    Body::update(dt);
    // The second wait is for Box2D to put the body to sleep. While a dying body is still awake,
    // settle() returns at once.
    if (dying_ && !getBody()->IsAwake())
        die();
    else
        settle(dt, kRestingSquaredSpeed);
}

void PolygonBody::settle(float dt, float squaredSpeed) {
    // The rest test stands last so that it runs only for a body that is due to die and not yet
    // dying.
    if (!shouldDie_ || dying_ || !comesToRest(dt, squaredSpeed)) return;
    dropThroughBodies();
    dying_ = true;
}

void PolygonBody::die() {
    // A second call ends here, so the fade starts once and the body is removed once.
    if (std::exchange(destroyed_, true)) return;
    getSprite()->runAction(sequence({fadeOut(kFadeSeconds), call([this] { dieAnimationDidEnd(); })}));
    if (getBorderSprite()) getBorderSprite()->runAction(fadeOut(kBorderFadeSeconds));
    // Box2D destroys a body's joints along with the body, so the joints go first, while the body
    // still exists.
    removeAssignedJoints();
    removeBody();
}

void PolygonBody::dieAnimationDidEnd() {
    removeBodyAndSprite();
}
