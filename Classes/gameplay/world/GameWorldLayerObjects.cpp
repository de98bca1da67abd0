// The world layer as the maker and keeper of its objects.

#include <algorithm>

#include "core/Log.h"
#include "core/Text.h"
#include "gameplay/world/GameWorldLayer.h"
#include "physics/bodies/Beam.h"
#include "physics/bodies/StaticBody.h"
#include "physics/joints/Joint.h"

namespace {

/// A weld sits on an edge, so a piece keeps it when it comes this close.
constexpr float kWeldReach = 0.0475f;

/// A joint sits on its bodies; on a long lever the solver overflows.
constexpr float kFarthestAnchor = 0.5f;

// Points for destroying a beam of the level and for destroying a larger piece of a broken one.
struct BeamScore {
    eMaterialTypes material;
    int whole;
    int fragment;
};

constexpr BeamScore kBeamScores[] = {
    {eMaterialTypes::Wood, 30, 15},
    {eMaterialTypes::Stone, 50, 25},
    {eMaterialTypes::Glass, 20, 10},
    {eMaterialTypes::Ice, 40, 20},
};

// For materials without a row, such as Metal: both scores are zero.
constexpr BeamScore kNoScore{};

// The reference points into a constant table or to kNoScore, so it stays valid for the whole run.
const BeamScore& scoresOf(eMaterialTypes material) {
    for (const BeamScore& row : kBeamScores)
        if (row.material == material) return row;
    return kNoScore;
}

// Clamping the anchor to the box gives the nearest point of the box, or the anchor itself when it
// lies inside. For a box from (0, 0) to (2, 1), an anchor at (2.3, 0.5) is 0.3 away and passes,
// while one at (2.6, 0.5) is 0.6 away and fails. The box is a bounding box, so the test is coarser
// than the body's real outline.
bool isNear(const Body& body, b2Vec2 anchor) {
    const b2AABB box = body.getBoundingBox();
    return b2Distance(anchor, b2Clamp(anchor, box.lowerBound, box.upperBound)) <= kFarthestAnchor;
}

// The piece takes over its parent's frame name, so findBeamWithName also finds the larger pieces
// of a broken beam under the name of the whole. The parent is read here and must not be null.
void adopt(PolygonBody& piece, const PolygonBody* parent) {
    piece.setActiveBody(true);
    piece.setParent(parent);
    piece.setSpriteFrameName(parent->getSpriteFrameName());
}

}  // namespace

// Beams are searched before the other bodies, and the first match wins if an id occurs twice.
// Unlike the search by name, this one also returns beams that are marked destroyed. Null means
// that no body has the id.
Body* GameWorldLayer::findBodyWithID(unsigned id) const {
    for (Beam* beam : beams_)
        if (beam->getObjectID() == id) return beam;
    for (Body* body : otherBodies_)
        if (body->getObjectID() == id) return body;
    return nullptr;
}

Beam* GameWorldLayer::findBeamWithName(std::string_view name) const {
    for (Beam* beam : beams_)
        if (!beam->getIsDestroyed() && beam->getSpriteFrameName() == name) return beam;
    return nullptr;
}

// Says whether a beam is left that could hold a bomb by its material; fire, erosion and bombs
// already placed are not considered.
bool GameWorldLayer::hasBeamsForBombs() const {
    return std::ranges::any_of(beams_, [](const Beam* beam) {
        return !beam->getIsDestroyed() && beam->getMaterialType() != eMaterialTypes::Metal;
    });
}

// The last step for bodies made from level data and for shrapnel. synchronize() comes after the
// position and the angle so that it works with the final values.
void GameWorldLayer::place(Body& body, b2Vec2 position, float degrees, unsigned id) {
    body.setB2Vec2Position(position);
    body.setDegreesAngle(degrees);
    body.setActiveBody(true);
    body.setObjectID(id);
    body.setDestroyListener(this);
    body.synchronize();
}

void GameWorldLayer::createStaticWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                                bool flipped, unsigned id) {
    StaticBody* body = StaticBody::createWithName(name, world_.get(), objectsBatch_, flipped);
    // A body that could not be made is dropped here, before anything is registered.
    if (!body) return;
    otherBodies_.emplace_back(body);
    place(*body, position, rotation, id);
}

int GameWorldLayer::beamScoresByMaterial(eMaterialTypes material) {
    return scoresOf(material).whole;
}

int GameWorldLayer::fragmentScoresByMaterial(eMaterialTypes material) {
    return scoresOf(material).fragment;
}

// A beam of the level is worth the full score of its material; its later pieces get the fragment
// score in createFragmentFromPolygonBodyDef.
void GameWorldLayer::createBeamWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                              unsigned id) {
    Beam* beam = Beam::beamWithNameAndParameters(name, world_.get(), objectsBatch_, this);
    if (!beam) return;
    addBeam(beam, beamScoresByMaterial(beam->getMaterialType()));
    place(*beam, position, rotation, id);
}

// Shared by whole beams and larger pieces, which is why the score is passed in. It sets the
// destroy listener itself, because pieces do not go through place().
void GameWorldLayer::addBeam(Beam* beam, int score) {
    beams_.emplace_back(beam);
    beam->setParticleBatches(effects_.particles, effects_.additiveParticles);
    beam->setDestroyListener(this);
    beam->setScoresForDestroyingIt(score);
}

// Decor and interactive objects differ only in the stage and the delegate they pass. Null means
// that the object was not made and not registered.
ScriptBody* GameWorldLayer::addScriptBody(const sBodyParameters& body, const ScriptBody::Stage& stage,
                                          ScriptBodyActionDelegate* delegate) {
    ScriptBody* object = ScriptBody::scriptBodyWithParams(body.name, world_.get(), stage, delegate, body.flipped);
    if (!object) return nullptr;
    otherBodies_.emplace_back(object);
    place(*object, body.position, body.rotation, body.id);
    return object;
}

void GameWorldLayer::createDecorWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                               bool flipped, unsigned id) {
    // The name picks the stage: one like "bush_all_2" goes to the common stage, one without
    // "_all_" to the stage of the location. With no delegate, decor reports no actions to this
    // layer.
    addScriptBody({name, position, rotation, flipped, id},
                  engine::contains(name, "_all_") ? commonStage_ : locationStage_, nullptr);
}

void GameWorldLayer::createInteractiveWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                                     bool flipped, unsigned id) {
    // The layer passes itself as the delegate, so the object's actions arrive in
    // scriptBodyActionWithType.
    const ScriptBody* object = addScriptBody({name, position, rotation, flipped, id}, commonStage_, this);
    if (!object) return;
    // Fills the totals that the destroyed counters in scriptBodyActionWithType are the counterpart
    // of; a type counted in one switch must be counted in the other. Objects that failed to load
    // are not counted.
    switch (object->getScriptObjectType()) {
        case eScriptObjectType::BonusBox: ++rules_->bonusBoxes.total; break;
        case eScriptObjectType::Goal: ++rules_->goalObjects.total; break;
        case eScriptObjectType::Man:
        case eScriptObjectType::Girl:
            rules_->setHumanType(object->getHumanType());
            ++rules_->people.total;
            break;
        default: break;
    }
}

void GameWorldLayer::scriptBodyActionWithType(ScriptBody* object) {
    // Two explosions at the same point, the fire before the blast, each from a temporary bomb that
    // is not in bombs_.
    const auto blowUp = [&](eBombTypes fire, eBombTypes blast) {
        for (const eBombTypes type : {fire, blast}) makeExplosionWithBombTypeInPoint(type, object->getB2Vec2Position());
    };
    switch (object->getScriptObjectType()) {
        case eScriptObjectType::BonusBox: ++rules_->bonusBoxes.destroyed; break;
        case eScriptObjectType::Goal: ++rules_->goalObjects.destroyed; break;
        case eScriptObjectType::Man:
        case eScriptObjectType::Girl: ++rules_->people.destroyed; break;
        case eScriptObjectType::Barrel: blowUp(eBombTypes::BarrelFire, eBombTypes::BarrelBlast); break;
        case eScriptObjectType::BarrelBox: blowUp(eBombTypes::BarrelBoxEffect, eBombTypes::BarrelBoxBlast); break;
        default: break;
    }
}

// Only the score is used; the position is part of the signature and is ignored.
void GameWorldLayer::gameObjectIsDestroyed(int score, engine::Vec2) {
    rules_->increaseScoreForDestroyedGameObject(score);
}

// For joints from level data, which name their bodies by id. A joint is made only if both bodies
// exist and the anchor is near both; otherwise the problem is logged and loading goes on without
// it.
void GameWorldLayer::createJointWithParameters(const std::string& name, const b2Vec2& position, unsigned idObjectA,
                                               unsigned idObjectB, unsigned id) {
    const Body* first = findBodyWithID(idObjectA);
    const Body* second = findBodyWithID(idObjectB);
    if (first && second) {
        if (!isNear(*first, position) || !isNear(*second, position))
            return engine::logError("%s lies far from its bodies %u and %u and is skipped", name.c_str(), idObjectA,
                                    idObjectB);
        return createJointWithParameters(name, position, first->getBody(), second->getBody());
    }

    engine::logError("There are some problems with loading object - %s, id - %d. body A ID:%d  body B ID: %d",
                     name.c_str(), id, idObjectA, idObjectB);
    // If the first body was found, the second must be the missing one. When both are missing, only
    // the id of the first is named here.
    engine::log("body with ID: (%d) was not found", first ? idObjectB : idObjectA);
}

void GameWorldLayer::createJointWithParameters(const std::string& name, b2Vec2 anchor, b2Body* bodyA, b2Body* bodyB) {
    if (Joint* joint = Joint::createWithParameters(name, anchor, bodyA, bodyB, world_.get(), jointsBatch_))
        joints_.emplace_back(joint);
}

// Small pieces become debris that is marked to die, earns no score and gets no joints. Larger ones
// become full beams with a fragment score and may take over joints of the broken body.
void GameWorldLayer::createFragmentFromPolygonBodyDef(const PolygonBody* parent, const sPolygonBodyBrokeDef& def,
                                                      const sBombParameters* bomb,
                                                      std::span<const sJointCreate> joints) {
    if (def.isSmall) {
        PolygonBody* debris = PolygonBody::polygonBodyFragmentWith(world_.get(), dyingFragmentsBatch_, def, bomb, true);
        if (!debris) return;
        adopt(*debris, parent);
        debris->setShouldDie(true);
        dyingFragments_.emplace_back(debris);
    } else if (Beam* beam = Beam::beamWithParameters(world_.get(), objectsBatch_, def, this, bomb)) {
        adopt(*beam, parent);
        addBeam(beam, fragmentScoresByMaterial(beam->getMaterialType()));
        // Comes last, when the piece is already registered and active.
        recreateJoints(*beam, joints);
    }
}

void GameWorldLayer::removeAssignedJointsFromDestroingBody(std::span<Joint* const> joints) {
    for (Joint* joint : joints) joint->remove();
}

// With a reach of 0.0475, an anchor 0.04 outside the piece keeps its weld and one 0.05 outside
// loses it.
bool GameWorldLayer::canReCreateWeldingJointWithBody(const Beam& fragment, b2Vec2 anchor) {
    // Also when the piece holds the anchor inside it: our beams are welded on their centre lines, deeper than the
    // reach.
    return fragment.containtsB2Vec2(anchor) ||
           VerticesCalculations::findClosestBodysShapePointToWorldPoint(*fragment.getBody(), anchor).distance <=
               kWeldReach;
}

// Runs once for each larger piece. The pieces are tested independently, so if two of them hold the
// same anchor, each gets a joint of its own.
void GameWorldLayer::recreateJoints(Beam& fragment, std::span<const sJointCreate> joints) {
    bool reordered = false;
    for (const sJointCreate& joint : joints) {
        // Other joints are stricter than welds: the anchor must lie inside the piece.
        const bool kept = joint.type == e_weldJoint ? canReCreateWeldingJointWithBody(fragment, joint.anchor)
                                                    : fragment.containtsB2Vec2(joint.anchor);
        if (!kept) continue;
        // A side without a body is filled with the new piece; a side that has one keeps it.
        createJointWithParameters(joint.name, joint.anchor, joint.bodyA ? joint.bodyA : fragment.getBody(),
                                  joint.bodyB ? joint.bodyB : fragment.getBody());
        // std::exchange returns the old flag, so the sprite is reordered at most once per piece,
        // for the first kept joint that is not a weld and has a bodyA.
        if (joint.bodyA && joint.type != e_weldJoint && !std::exchange(reordered, true))
            Body::of(joint.bodyA)->reorderSpriteWithJointConnections(true);
    }
}
