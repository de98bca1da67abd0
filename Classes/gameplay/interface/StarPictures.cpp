/*
 * Builds the frame name of a star from a base name for its goal and an ending for whether it was
 * achieved. The lookups return null for a combination without a picture, and frameName turns that
 * null into an empty name, so callers have to expect one.
 */
#include "gameplay/interface/StarPictures.h"

namespace {

std::string frameName(const char* base, bool achieved) {
    // "star_bomb" becomes "star_bomb_yes.png" or "star_bomb_no.png". The null test has to come
    // first, as a null pointer can't be joined to a string.
    return base ? base + std::string(achieved ? "_yes.png" : "_no.png") : "";
}

const char* victimPicture(HumanTypes human) {
    switch (human) {
        case HumanTypes::ManUsa: return "star_kill_man_usa";
        case HumanTypes::ManGb: return "star_kill_man_gb";
        case HumanTypes::ManCh: return "star_kill_man_ch";
        case HumanTypes::ManArab: return "star_kill_man_arab";
        default: return nullptr;
    }
}

// The kind of person matters only for HumanAlive and HumanKill; the bomb conditions ignore it.
const char* conditionPicture(eAdditionalConditionTypes condition, HumanTypes human) {
    using enum eAdditionalConditionTypes;
    switch (condition) {
        case MiserDefault: return "star_bomb";
        case MiserPowerful: return "star_superbomb";
        case MiserFreeze: return "star_icebomb";
        case MiserVacuum: return "star_vacuumbomb";
        case MiserFire: return "star_firebomb";
        case MiserShrapnel: return "star_doublebomb";
        case HumanAlive: return human == HumanTypes::Girl ? "star_dont_kill_girl" : nullptr;
        case HumanKill: return victimPicture(human);
        default: return nullptr;
    }
}

}  // namespace

std::string StarPictures::getRullerFrameName(bool achieved) {
    return frameName("star_ruller", achieved);
}

std::string StarPictures::getBonuseFrameName(bool achieved) {
    return frameName("star_bonus", achieved);
}

std::string StarPictures::getAdditionalConditionFrameName(eAdditionalConditionTypes condition, HumanTypes human,
                                                          bool achieved) {
    return frameName(conditionPicture(condition, human), achieved);
}
