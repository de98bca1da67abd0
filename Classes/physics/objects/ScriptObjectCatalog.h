#pragma once

#include <optional>
#include <string_view>

#include "shell/GameTypes.h"

enum class eScriptObjectType {
    Decor = 1,
    BonusBox = 2,
    Goal = 4,
    Man = 5,
    Girl = 6,
    ShieldedGirl = 7,
    Barrel = 8,
    BarrelBox = 9
};

/// What a decor or interactive object is, by its level name.
struct ScriptObjectTraits {
    eScriptObjectType type;
    eMaterialTypes material;
    /// For destroying it.
    int score = 0;
    /// Of a person.
    HumanTypes human = HumanTypes::Girl;
};

/// Nothing for a name that is neither decor nor a known interactive.
std::optional<ScriptObjectTraits> scriptBodyParametersFromObjectName(std::string_view name);
