/*
 * Turns one building's progress into a dictionary for saving and back, with both directions
 * sharing one table of state names and default values left out.
 */
#include "metagame/buildings/BuildingProgressData.h"

#include "core/Text.h"

namespace {

constexpr std::pair<eProgressState, const char*> kStateNames[] = {{eProgressState::Opened, "opened"},
                                                                  {eProgressState::Completed, "completed"}};

}  // namespace

BuildingProgressData BuildingProgressData::createWithDictionary(const engine::Dictionary* saved) {
    BuildingProgressData data;
    if (!saved) return data;
    data.lastProfitAbsTime = (*saved)["lastProfitTime"].asDouble();
    // A name that isn't in the table leaves the state at None.
    for (const auto& [state, name] : kStateNames)
        if ((*saved)["buildingState"].asString() == name) data.buildingState = state;
    // Only the key's presence counts, whatever its value, which is why progressDictionary writes
    // it just for true.
    data.avaible = saved->contains("avaible");
    return data;
}

engine::Dictionary BuildingProgressData::progressDictionary() const {
    engine::Dictionary saved;
    for (const auto& [state, name] : kStateNames)
        if (buildingState == state) saved.set("buildingState", name);
    if (lastProfitAbsTime != 0) saved.set("lastProfitTime", engine::format("%f", lastProfitAbsTime));
    if (avaible) saved.set("avaible", "true");
    return saved;
}
