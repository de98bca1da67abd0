#include "physics/bodies/PolygonBody.h"

#include "actions/Actions.h"
#include "physics/bodies/PolygonShape.h"
#include "physics/bombs/BombParameters.h"
#include "shell/PlatformParams.h"

using namespace engine::actions;

namespace {

constexpr float kRestingSquaredSpeed = 0.2f;
constexpr float kFadeSeconds = 0.75f;
constexpr float kBorderFadeSeconds = 0.5f;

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

bool PolygonBody::initWithPolygonBrokeDef(const sPolygonBodyBrokeDef& def, const sBombParameters* bomb,
                                          bool withBorder) {
    const auto shape = makePolygonShape(def.slice.physicsVertices);
    if (!shape || !def.picture) return false;

    setMaterialType(def.material);
    createBodyWithShape(*shape);
    b2Body* body = getBody();
    body->SetTransform(def.center, def.angle);
    body->SetLinearVelocity(def.linearVelocity);
    body->SetAngularVelocity(def.angularVelocity);
    if (bomb) {
        body->ApplyLinearImpulse(bomb->maxImpulse * def.forceDirection, def.forcePoint, true);
        limitSpeeds(bomb->maxLinearSpeed, bomb->maxAngularSpeed);
    }

    pictureOffset_ = def.slice.pictureOffset;
    createSpriteWithPicture(def.picture, withBorder);
    synchronize();
    return true;
}

void PolygonBody::createSpriteWithPicture(engine::SpriteFrame* picture, bool withBorder) {
    const float points = PlatformParams::PTM_Ratio_Current();
    const float pixels = points / PlatformParams::PHYSIC_SKINS_Scale();
    const engine::Vec2 middle = picture->getRect().center();
    const engine::Size texture = picture->getTexture()->getSize();

    V3F_C4B_T2F_Polygon polygon;
    int count = 0;
    for (const b2Vec2 corner : outlineOf(*getBody())) {
        const b2Vec2 onPicture = pixels * (corner + pictureOffset_);
        polygon.vertices[count++] = {corner.x * points,
                                     corner.y * points,
                                     0,
                                     {},
                                     (middle.x + onPicture.x) / texture.width,
                                     (middle.y - onPicture.y) / texture.height};
    }
    replaceSprites([&](float border) { return engine::make<SpriteEXT>(picture, polygon, count, border); }, withBorder,
                   getMaterialType() == eMaterialTypes::Glass);
}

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
    if (destroyed_) return;
    Body::update(dt);
    if (dying_ && !getBody()->IsAwake())
        die();
    else
        settle(dt, kRestingSquaredSpeed);
}

void PolygonBody::settle(float dt, float squaredSpeed) {
    if (!shouldDie_ || dying_ || !comesToRest(dt, squaredSpeed)) return;
    dropThroughBodies();
    dying_ = true;
}

void PolygonBody::die() {
    if (std::exchange(destroyed_, true)) return;
    getSprite()->runAction(sequence({fadeOut(kFadeSeconds), call([this] { removeBodyAndSprite(); })}));
    if (getBorderSprite()) getBorderSprite()->runAction(fadeOut(kBorderFadeSeconds));
    removeAssignedJoints();
    removeBody();
}
