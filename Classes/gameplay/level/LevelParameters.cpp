/*
 * Converts the parameters of a level between their dictionary form and the struct that the rules
 * work with. Reading and writing share one table of bomb keys, so a kind added there is handled in
 * both directions. Reading limits the bomb counts, while writing takes them as they are and leaves
 * out what is zero or not set.
 */
#include "gameplay/level/LevelParameters.h"

#include <algorithm>

#include "core/Text.h"

namespace {

// Level files spell the freeze bombs with three e's.
constexpr std::pair<eBombTypes, const char*> kBombKeys[] = {
    {eBombTypes::Default, "default_bombs"},   {eBombTypes::Fire, "fire_bombs"},
    {eBombTypes::Freeze, "freeeze_bombs"},    {eBombTypes::Powerful, "powerfull_bombs"},
    {eBombTypes::Shrapnel, "shrapnel_bombs"}, {eBombTypes::Vacuum, "vacuum_bombs"},
    {eBombTypes::Laser, "laser_bombs"},
};

/// Keeps the score for unused bombs within its range, whatever a file says.
constexpr int kLargestStock = 9999;

}  // namespace

LevelParameters LevelParameters::createWithDictionary(const engine::Dictionary& description) {
    LevelParameters parameters;
    const engine::Dictionary& bombs = description["bombs"].asDictionary();
    // A count of -5 becomes 0 and one of 12000 becomes 9999.
    for (const auto& [kind, key] : kBombKeys) parameters.bombs[kind] = std::clamp(bombs[key].asInt(), 0, kLargestStock);

    const engine::Dictionary& mission = description["mission2"].asDictionary();
    parameters.noiseLevel = mission["noise_level"].asFloat();
    parameters.additionalCondition = static_cast<eAdditionalConditionTypes>(mission["mission2_type"].asInt());
    parameters.levelHeight = description["height"].asFloat();
    return parameters;
}

engine::Dictionary LevelParameters::createDescriptionDictionary() const {
    engine::Dictionary description;
    // The stock lives only inside the if, so moving it out is fine; an empty one adds no bombs
    // key.
    if (engine::Dictionary stock = makeBombsDictionary(); !stock.empty()) description.set("bombs", std::move(stock));
    // Written even when zero, with six decimals.
    description.set("height", engine::format("%f", levelHeight));
    if (engine::Dictionary mission = makeMission2Dictionary(); !mission.empty())
        description.set("mission2", std::move(mission));
    return description;
}

engine::Dictionary LevelParameters::makeBombsDictionary() const {
    engine::Dictionary stock;
    for (const auto& [kind, key] : kBombKeys)
        if (bombs[kind] != 0) stock.set(key, std::to_string(bombs[kind]));
    return stock;
}

engine::Dictionary LevelParameters::makeMission2Dictionary() const {
    if (additionalCondition == eAdditionalConditionTypes::None) return {};
    // The type is stored as the number of its enumerator, so renumbering eAdditionalConditionTypes
    // would change the meaning of saved levels.
    return {{"mission2_type", std::to_string(toInt(additionalCondition))}};
}
