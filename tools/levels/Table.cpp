/*
 * Plays rounds of bombs against a fixed clock of world ticks and reads off how the level ended. A
 * derived class loads the level and calls sitDown(), which starts the clock; nothing else here
 * works before that. watchItStand() uses up the first ten seconds, and the first bombs go off at
 * twenty. play() runs playHere() in a child process, so one standing table serves for many plays.
 */
#include "levels/Table.h"

#include <algorithm>

#include "assetbuilder/levels/Script.h"
#include "core/Log.h"
#include "core/Text.h"
#include "gameplay/world/GameWorldLayer.h"
#include "levels/Processes.h"
#include "physics/bodies/Beam.h"

namespace levels {

namespace {

constexpr int kStillSeconds = 10;
constexpr float kLargestDrift = 0.1f;

struct Pose {
    const Body* body;
    b2Transform transform;
};

/// Of the end of it that has moved most, in world units.
float driftOf(const Pose& pose, const Part& part) {
    // Both ends are compared, because a beam that turns about its centre leaves the centre where
    // it was.
    const b2Vec2 end(static_cast<float>(part.width / 2 / kThirdsPerUnit), 0);
    const b2Transform& now = pose.body->getBody()->GetTransform();
    return std::max(b2Distance(b2Mul(now, end), b2Mul(pose.transform, end)),
                    b2Distance(b2Mul(now, -end), b2Mul(pose.transform, -end)));
}

}  // namespace

Table::Table(playtest::Driver& driver, Level level) : driver_(driver), level_(std::move(level)) {}

Table::~Table() {
    // The callback holds a pointer to this table, and the world may live longer than the table
    // does.
    if (world_) world_->unschedule("countTicks");
}

void Table::sitDown(GameWorldLayer* world, LevelController* rules) {
    world_ = world;
    rules_ = rules;
    world->schedule("countTicks", [this](float) { ++ticks_; });
}

void Table::runUntilTick(int tick) {
    if (!driver_.waitUntil([&] { return ticks_ >= tick; })) throw playtest::Failure("the world is paused");
}

double Table::height() const {
    return rules_->getCurrentHeight() * kThirdsPerUnit;
}

void Table::watchItStand() {
    std::vector<Pose> poses;
    for (std::size_t i = 0; i < level_.parts.size(); ++i) {
        if (level_.parts[i].spare) continue;
        // Bodies are numbered from 1 in the order of the parts. Spare parts are left out, as they
        // need no body.
        const Body* body = world_->findBodyWithID(i + 1);
        if (!body) throw LineError(level_.parts[i].line, level_.parts[i].name + " was not loaded");
        poses.push_back({body, body->getBody()->GetTransform()});
    }
    while (ticks_ < kStillSeconds * kTicksPerSecond) {
        runUntilTick(ticks_ + 1);
        for (const Pose& pose : poses) {
            const Part& part = level_.parts[pose.body->getObjectID() - 1];
            // Measured from the first pose and not from the last tick, so that a slow creep adds
            // up until it shows. A part that breaks counts as moving.
            if (!pose.body->getIsDestroyed() && driftOf(pose, part) <= kLargestDrift) continue;
            throw LineError(part.line, engine::format("%s at %.1f,%.1f moves by itself after %.1f s", part.name.c_str(),
                                                      part.centre.x, part.centre.y, 1.0 * ticks_ / kTicksPerSecond));
        }
    }
}

Outcome Table::play(const std::vector<Round>& rounds) {
    if (const auto outcome = computeInChild<Outcome>([&] { return playHere(rounds); })) return *outcome;
    engine::logError("%s: a play crashed or got stuck", level_.id.assetPath().c_str());
    // The height keeps its default of 1000, so a crashed play loses under any real target.
    return {.crashed = true, .destroyed = {}};
}

Outcome Table::playHere(const std::vector<Round>& rounds) {
    Outcome outcome;
    outcome.placedAll = true;
    if (level_.bonus != 0) useBonus(static_cast<eBonusTypes>(level_.bonus));
    // The rounds go off at ticks 1200, 2400, 3600 and so on. A Stage waits at most 16 of the 20
    // seconds between them for a verdict.
    int setOffTick = kSetOffTick;
    for (const Round& round : rounds) {
        if (rules_->getLevelFinishedFlag()) break;
        outcome.placedAll &= placeBombs(round);
        // An earthquake may end the level before the bombs go off.
        driver_.waitUntil([&] { return ticks_ >= setOffTick || rules_->getLevelFinishedFlag(); });
        if (rules_->getLevelFinishedFlag()) break;
        // The wait above may end without reaching the tick, and this throws if the tick still
        // doesn't come.
        runUntilTick(setOffTick);
        if (!world_->getBombsArray().empty()) setOff();
        awaitVerdict();
        setOffTick += kSetOffTick;
    }
    // The loop hasn't waited for anything then, but a bonus may have brought the building down.
    if (rounds.empty()) awaitVerdict();

    outcome.height = height();
    outcome.errors = engine::loggedErrorCount();
    if (rules_->getLevelFinishedFlag()) outcome.stars = rules_->createLevelReport().getStarsCount();
    outcome.conditionHolds = rules_->isAdditionalConditionCompleted();
    outcome.goalsMet = outcome.conditionHolds && rules_->bonusBoxes.allDestroyed();
    for (const Body* body : world_->getOtherBodiesArray())
        outcome.destroyed[body->getObjectID() - 1] = body->getIsDestroyed();
    return outcome;
}

bool Table::placeBombs(const Round& round) {
    for (const Shot& shot : round) placeBomb(bombTypeOf(shot.kind), aim(shot));
    // Counts all bombs in the world, so those of an earlier round must be gone by now.
    return world_->getBombsArray().size() == round.size();
}

// In a later round the bomb follows its beam to wherever that has fallen.
b2Vec2 Table::aim(const Shot& shot) const {
    // `along` is in tenths of a third from the middle of the beam: 15 is 1.5 thirds, or half a
    // unit. Without a physics body, the place comes from the design below.
    if (const b2Body* body = world_->findBodyWithID(shot.beam + 1)->getBody())
        return body->GetWorldPoint({static_cast<float>(shot.along / 10.0 / kThirdsPerUnit), 0});
    const Part& beam = level_.parts[shot.beam];
    const Point point = level_.toWorld(beam.pointAlong(shot.along), beam.lift);
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace levels
