/*
 * Turns a Box2D box query into a list of editor objects, gathered in found_ by the callback and
 * emptied on return for the next query.
 */
#include "gameplay/editor/LevelObjectsTouched.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

#include "gameplay/editor/LevelObject.h"

LevelObjectsTouched* LevelObjectsTouched::sharedInstance() {
    static LevelObjectsTouched query;
    return &query;
}

std::vector<LevelObject*> LevelObjectsTouched::findObjectsInWorldBoundingBox(const b2World* world, const b2AABB& box) {
    world->QueryAABB(this, box);
    return std::exchange(found_, {});
}

bool LevelObjectsTouched::ReportFixture(b2Fixture* fixture) {
    LevelObject* object = LevelObject::of(fixture->GetBody());
    if (object && std::ranges::find(found_, object) == found_.end()) found_.push_back(object);
    // True lets the query go on; false would end it at this fixture.
    return true;
}
