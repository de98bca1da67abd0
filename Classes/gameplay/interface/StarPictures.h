#pragma once

#include <string>

#include "shell/GameTypes.h"

/// The pictures on a level's three stars, shared by the star panel and the result window.
struct StarPictures {
    static std::string getRullerFrameName(bool achieved);
    static std::string getBonuseFrameName(bool achieved);
    /// Empty for a condition that has no picture with that kind of person.
    static std::string getAdditionalConditionFrameName(eAdditionalConditionTypes condition, HumanTypes human,
                                                       bool achieved);
};
