/*
 * Turns a level's property list into calls on a delegate that builds the objects, and turns an
 * editor's objects back into a property list. On the way in, each entry becomes a parameters
 * struct and must pass a range check before the delegate hears of it. On the way out, the setters
 * collect values in draft_, and createSummaryDictionary lays them over level_. Until that merge,
 * the getters and the loading still answer from the old level_. saveToFile does the merge itself
 * before it writes.
 */
#include "gameplay/level/LevelFileParser.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/Log.h"
#include "core/PropertyList.h"
#include "core/Text.h"
#include "gameplay/editor/LevelObject.h"
#include "platform/Files.h"

namespace {

/// Far beyond any level, and well within what the physics can calculate with.
constexpr float kFarthest = 10000;

// Has to understand the text that printVector makes, such as {1.500000,-2.000000}, because
// createSummaryDictionary reads a newly set level size back through here.
b2Vec2 readVector(const engine::Value& value) {
    const engine::Vec2 point = value.asPoint();
    return {point.x, point.y};
}

// The limit itself is already outside: 9999.5 passes and 10000 fails, on either side of zero. The
// test asks for "less than" and not for "too far", so that a NaN, for which every such comparison
// is false, is refused as well.
bool isPlaceable(const std::string& name, b2Vec2 position, float rotation = 0) {
    if (std::abs(position.x) < kFarthest && std::abs(position.y) < kFarthest && std::abs(rotation) < kFarthest)
        return true;
    engine::logError("LevelFileParser - %s lies outside any world and is skipped", name.c_str());
    return false;
}

// Keeps the order of the entries and drops those out of range, so the result can be shorter than
// the list.
std::vector<sBodyParameters> readBodies(const engine::Array& entries) {
    std::vector<sBodyParameters> bodies;
    for (const engine::Value& entry : entries) {
        sBodyParameters body = LevelFileParser::bodyParametersFromDescriptionDictionary(entry.asDictionary());
        // The name is needed for the log message, so the body may be moved from only after the
        // check.
        if (isPlaceable(body.name, body.position, body.rotation)) bodies.push_back(std::move(body));
    }
    return bodies;
}

std::string printVector(b2Vec2 vector) {
    // %f keeps six decimals, so a position of 1.23456789 comes back as 1.234568 after saving.
    return engine::format("{%f,%f}", vector.x, vector.y);
}

std::string documentPath(const std::string& name, const std::string& subPath) {
    // The directory and subPath are joined as they stand, with no separator put between them. The
    // extension is settled here, so callers pass a bare name.
    return engine::files::writableDirectory() + LevelFileParser::filePathFromSubPathAndFileName(subPath, name, "plist");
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
    // Tells a level without parameters from one whose parameters are all zero.
    if (!description) return std::nullopt;
    return LevelParameters::createWithDictionary(*description);
}

b2Vec2 LevelFileParser::getLevelSize() const {
    const b2Vec2 size = readVector(level_["levelSize"]);
    // A size out of range counts as no size at all, so callers must expect zero for both width and
    // height.
    return isPlaceable("levelSize", size) ? size : b2Vec2{0, 0};
}

unsigned LevelFileParser::getLastObjectID() const {
    // Read as 64 bits because an id is unsigned: 3000000000 is a valid one but wouldn't fit a
    // signed 32-bit integer.
    return level_["lastID"].asInt64();
}

void LevelFileParser::loadLevelObjectsToDelegate(LevelFileParserDelegate* delegate) const {
    engine::log("LevelFileParser - loading level objects...");
    parseStaticArray(level_["static"].asArray(), delegate);
    parseBeamsArray(level_["beams"].asArray(), delegate);
    parseDecorsArray(level_["decors"].asArray(), delegate);
    parseInteractivesArray(level_["interactives"].asArray(), delegate);
    parseJointsArray(level_["joints"].asArray(), delegate);
}

void LevelFileParser::parseStaticArray(const engine::Array& entries, LevelFileParserDelegate* delegate) {
    // The names are bound by position, so they must follow the member order of sBodyParameters;
    // swapping rotation and flipped there would still compile here. The whole list is read before
    // the first object is made.
    for (const auto& [name, position, rotation, flipped, id] : readBodies(entries))
        delegate->createStaticWithParameters(name, position, rotation, flipped, id);
}

void LevelFileParser::parseBeamsArray(const engine::Array& entries, LevelFileParserDelegate* delegate) {
    for (const sBodyParameters& beam : readBodies(entries))
        delegate->createBeamWithParameters(beam.name, beam.position, beam.rotation, beam.id);
}

void LevelFileParser::parseDecorsArray(const engine::Array& entries, LevelFileParserDelegate* delegate) {
    for (const auto& [name, position, rotation, flipped, id] : readBodies(entries))
        delegate->createDecorWithParameters(name, position, rotation, flipped, id);
}

void LevelFileParser::parseInteractivesArray(const engine::Array& entries, LevelFileParserDelegate* delegate) {
    for (const auto& [name, position, rotation, flipped, id] : readBodies(entries))
        delegate->createInteractiveWithParameters(name, position, rotation, flipped, id);
}

void LevelFileParser::parseJointsArray(const engine::Array& entries, LevelFileParserDelegate* delegate) {
    for (const engine::Value& entry : entries) {
        const auto [name, anchor, first, second] = jointParametersFromDescriptionDictionary(entry.asDictionary());
        // Only the anchor is checked. Both ids are passed on as read, even when readBodies has
        // skipped a body that one of them names.
        if (isPlaceable(name, anchor)) delegate->createJointWithParameters(name, anchor, first, second, 0);
    }
}

sBodyParameters LevelFileParser::bodyParametersFromDescriptionDictionary(const engine::Dictionary& entry) {
    // Mirroring depends on the presence of flipx and not on its value: an entry with flipx set to
    // 0 is mirrored too.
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

void LevelFileParser::setLevelParameters(const LevelParameters& parameters) {
    draft_.set("levelParameters", parameters.createDescriptionDictionary());
}

void LevelFileParser::setLevelSize(b2Vec2 size) {
    draft_.set("levelSize", printVector(size));
}

void LevelFileParser::setLastObjectID(unsigned id) {
    draft_.set("lastID", std::to_string(id));
}

void LevelFileParser::createSummaryDictionary() {
    // A drafted value replaces the whole entry of that key, lists included. draft_ keeps its
    // values, so a later call applies them again.
    for (const auto& [key, value] : draft_) level_.set(key, value);

    engine::Dictionary summary;
    // An empty list gets no key. Setting an empty array is therefore the way to delete, say, all
    // beams that were read.
    for (const char* list : {"beams", "decors", "interactives", "static", "joints"})
        if (!level_[list].asArray().empty()) summary.set(list, level_[list]);
    // Copied only when present, so that getLevelParameters still finds nothing in a level that had
    // none.
    if (const engine::Value* parameters = level_.find("levelParameters")) summary.set("levelParameters", *parameters);
    // Goes through the getter, so a size out of range is saved as zero. Size and last id are
    // written even when the level never had them.
    summary.set("levelSize", printVector(getLevelSize()));
    summary.set("lastID", std::to_string(getLastObjectID()));
    // From here on, any key that was not copied above is gone from the level.
    level_ = std::move(summary);
}

bool LevelFileParser::saveToFile(const std::string& name, const std::string& subPath) {
    // Changes level_ even if the writing then fails.
    createSummaryDictionary();
    const std::filesystem::path path = documentPath(name, subPath);
    std::error_code error;
    // Folders that already exist are no error, and with the error code given, a failure is
    // reported there instead of thrown.
    std::filesystem::create_directories(path.parent_path(), error);
    if (!error && engine::files::writeAtomically(path, engine::printPropertyList(level_))) return true;
    engine::logError("LevelFileParser - can't write %s", path.c_str());
    return false;
}

LevelFileParser* LevelFileParser::createWithFileNamedFromDocuments(const std::string& name,
                                                                   const std::string& subPath) {
    return createWithFilePath(documentPath(name, subPath));
}

engine::Array LevelFileParser::descriptionsArrayFromLevelObjectsArray(Objects objects) {
    engine::Array descriptions;
    for (const LevelObject* object : objects) {
        if (object->isRemoved()) continue;  // it has no body left to read a position from
        // A joint is described by its anchor and the ids of the two objects it connects; its own
        // angle and id are not kept.
        if (object->getLevelObjectType() == eLevelObjectType::Joint)
            descriptions.emplace_back(descriptionDictionaryFromJointParameters(
                {object->getName(), object->getPhysicPosition(), object->getID_objectA(), object->getID_objectB()}));
        else
            descriptions.emplace_back(
                descriptionDictionaryFromBodyParameters({object->getName(), object->getPhysicPosition(),
                                                         object->getAngle(), object->getFlipped(), object->getID()}));
    }
    return descriptions;
}

engine::Dictionary LevelFileParser::descriptionDictionaryFromBodyParameters(const sBodyParameters& body) {
    engine::Dictionary entry{{"name", body.name},
                             {"position", printVector(body.position)},
                             {"rotation", engine::format("%f", body.rotation)}};
    // Left out entirely when not mirrored, since the reader looks only for the key.
    if (body.flipped) entry.set("flipx", "1");
    entry.set("id", std::to_string(body.id));
    return entry;
}

engine::Dictionary LevelFileParser::descriptionDictionaryFromJointParameters(const sJointParameters& joint) {
    return {{"name", joint.name},
            {"position", printVector(joint.position)},
            {"id_objectA", std::to_string(joint.idObjectA)},
            {"id_objectB", std::to_string(joint.idObjectB)}};
}

// By the file name's own extension: a dot in a folder's name must not cut the path.
std::string LevelFileParser::filePathWithExtensionIfNeeded(const std::string& path, const std::string& extension) {
    // An extension already there is replaced and not added to: level.txt with plist gives
    // level.plist.
    return std::filesystem::path(path).replace_extension(extension);
}

std::string LevelFileParser::filePathFromSubPathAndFileName(const std::string& subPath, const std::string& name,
                                                            const std::string& extension) {
    // Without an extension the name is used untouched, dots and all.
    return subPath + "/" + (extension.empty() ? name : filePathWithExtensionIfNeeded(name, extension));
}
