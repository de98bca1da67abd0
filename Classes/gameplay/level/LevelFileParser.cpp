#include "gameplay/level/LevelFileParser.h"

#include <cmath>
#include <vector>

#include "core/Log.h"
#include "core/PropertyList.h"

namespace {

/// Far beyond any level, and well within what the physics can calculate with.
constexpr float kFarthest = 10000;

b2Vec2 readVector(const engine::Value& value) {
    const engine::Vec2 point = value.asPoint();
    return {point.x, point.y};
}

bool isPlaceable(const std::string& name, b2Vec2 position, float rotation = 0) {
    if (std::abs(position.x) < kFarthest && std::abs(position.y) < kFarthest && std::abs(rotation) < kFarthest)
        return true;
    engine::logError("LevelFileParser - %s lies outside any world and is skipped", name.c_str());
    return false;
}

std::vector<sBodyParameters> readBodies(const engine::Value& entries) {
    std::vector<sBodyParameters> bodies;
    for (const engine::Value& entry : entries.asArray()) {
        sBodyParameters body = LevelFileParser::bodyParametersFromDescriptionDictionary(entry.asDictionary());
        if (isPlaceable(body.name, body.position, body.rotation)) bodies.push_back(std::move(body));
    }
    return bodies;
}

}  // namespace

LevelFileParser* LevelFileParser::createWithFilePath(const std::string& path) {
    auto level = engine::readPropertyList(path);
    return level ? createWithDictionary(std::move(*level)) : nullptr;
}

LevelFileParser* LevelFileParser::createWithDictionary(engine::Dictionary level) {
    return engine::make<LevelFileParser>(std::move(level));
}

std::optional<LevelParameters> LevelFileParser::getLevelParameters() const {
    const auto* description = level_["levelParameters"].getIf<engine::Dictionary>();
    if (!description) return std::nullopt;
    return LevelParameters::createWithDictionary(*description);
}

b2Vec2 LevelFileParser::getLevelSize() const {
    const b2Vec2 size = readVector(level_["levelSize"]);
    return isPlaceable("levelSize", size) ? size : b2Vec2{0, 0};
}

unsigned LevelFileParser::getLastObjectID() const {
    return level_["lastID"].asInt64();
}

void LevelFileParser::loadLevelObjectsToDelegate(LevelFileParserDelegate* delegate) const {
    engine::log("LevelFileParser - loading level objects...");
    for (const auto& [name, position, rotation, flipped, id] : readBodies(level_["static"]))
        delegate->createStaticWithParameters(name, position, rotation, flipped, id);
    for (const sBodyParameters& beam : readBodies(level_["beams"]))
        delegate->createBeamWithParameters(beam.name, beam.position, beam.rotation, beam.id);
    for (const auto& [name, position, rotation, flipped, id] : readBodies(level_["decors"]))
        delegate->createDecorWithParameters(name, position, rotation, flipped, id);
    for (const auto& [name, position, rotation, flipped, id] : readBodies(level_["interactives"]))
        delegate->createInteractiveWithParameters(name, position, rotation, flipped, id);
    for (const engine::Value& entry : level_["joints"].asArray()) {
        const auto [name, anchor, first, second] = jointParametersFromDescriptionDictionary(entry.asDictionary());
        if (isPlaceable(name, anchor)) delegate->createJointWithParameters(name, anchor, first, second, 0);
    }
}

sBodyParameters LevelFileParser::bodyParametersFromDescriptionDictionary(const engine::Dictionary& entry) {
    return {.name = entry["name"].asString(),
            .position = readVector(entry["position"]),
            .rotation = entry["rotation"].asFloat(),
            .flipped = entry.contains("flipx"),
            .id = static_cast<unsigned>(entry["id"].asInt64())};
}

sJointParameters LevelFileParser::jointParametersFromDescriptionDictionary(const engine::Dictionary& entry) {
    return {.name = entry["name"].asString(),
            .position = readVector(entry["position"]),
            .idObjectA = static_cast<unsigned>(entry["id_objectA"].asInt64()),
            .idObjectB = static_cast<unsigned>(entry["id_objectB"].asInt64())};
}
