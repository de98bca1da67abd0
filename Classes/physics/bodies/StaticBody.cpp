/*
 * Creates a static body by name and tints its sprite if the name begins with "stone"; a failed
 * initialisation gives null.
 */
#include "physics/bodies/StaticBody.h"

StaticBody* StaticBody::createWithName(const std::string& name, b2World* world, SpriteBatchNodeEXT* batch, bool flipX) {
    auto* body = engine::make<StaticBody>(world, batch);
    if (!body->initWithBodyParameters(name, b2_staticBody, false, flipX)) return nullptr;
    if (name.starts_with("stone")) body->getSprite()->setColor(kStoneTint);
    return body;
}
