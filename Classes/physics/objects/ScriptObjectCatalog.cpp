/*
 * Finds the type, material and score of a level object by its name alone. The first word picks the
 * table and the words after the prefix must equal a key in full, so the order of rows does not
 * matter. ScriptBody copies the result into its traits before it makes a body, and refuses to
 * create an object that gets none.
 */
#include "physics/objects/ScriptObjectCatalog.h"

#include "physics/bodies/ObjectName.h"

namespace {

using Type = eScriptObjectType;
using enum eMaterialTypes;

// Rows without a human type keep the default, HumanTypes::Girl, which means something only for
// people. The negative score of the girls makes destroying one cost points.
constexpr std::pair<std::string_view, ScriptObjectTraits> kInteractives[] = {
    {"barrel", {Type::Barrel, Barrel, 250}},
    {"barrelbox", {Type::BarrelBox, BarrelBox, 125}},
    {"bonus_box", {Type::BonusBox, BonusBox, 500}},
    {"girl", {Type::Girl, Person, -750}},
    {"girl_b", {Type::Girl, SturdyPerson, -750}},
    {"man", {Type::Man, Person, 750, HumanTypes::ManUsa}},
    {"man_b", {Type::Man, SturdyPerson, 750, HumanTypes::ManUsa}},
    {"man_hippy", {Type::Man, Person, 750, HumanTypes::ManGb}},
    {"man_hippy_b", {Type::Man, SturdyPerson, 750, HumanTypes::ManGb}},
    {"man_ch", {Type::Man, Person, 750, HumanTypes::ManCh}},
    {"man_ch_b", {Type::Man, SturdyPerson, 750, HumanTypes::ManCh}},
    {"man_arabic", {Type::Man, Person, 0, HumanTypes::ManArab}},
    {"man_arabic_b", {Type::Man, SturdyPerson, 0, HumanTypes::ManArab}},
};

// The location is left out of the key, so one row serves the same decor in every location.
struct DecorRow {
    std::string_view key;  // what follows "decor_<location>_"
    eMaterialTypes material;
    int score;
};

constexpr DecorRow kDecors[] = {
    {"wheel_1x1", Wheel, 125},
    {"wheel_2x2", Wheel, 135},
    {"wheel_3x3", Wheel, 145},

    {"cone", FlimsyDecor, 115},
    {"plant", FlimsyDecor, 145},
    {"table", FlimsyDecor, 150},
    {"fence_part1", FlimsyDecor, 15},
    {"fence_part2", FlimsyDecor, 15},
    {"lamp", FlimsyDecor, 125},
    {"lamp2", FlimsyDecor, 125},
    {"lamp_1", FlimsyDecor, 125},
    {"lamp_2", FlimsyDecor, 125},
    {"floor_lamp", FlimsyDecor, 150},

    {"hydrant", LightDecor, 140},
    {"wheelbarrow", LightDecor, 145},
    {"bar_chair", LightDecor, 150},
    {"flowerpot", LightDecor, 145},
    {"tv", LightDecor, 150},
    {"plate_shop", LightDecor, 130},
    {"plate_sale", LightDecor, 130},
    {"plate_sold", LightDecor, 130},
    {"tab_1", LightDecor, 130},
    {"tab_2", LightDecor, 130},
    {"tab_3", LightDecor, 130},
    {"mailbox", LightDecor, 140},

    {"trash_can", Decor, 150},
    {"pan", Decor, 150},
    {"chair", Decor, 150},
    {"commode", Decor, 175},
    {"antenna", Decor, 140},
    {"cement", Decor, 140},

    {"bath", HeavyDecor, 200},
    {"sofa", HeavyDecor, 175},
    {"refrigerator", HeavyDecor, 175},
    {"bench", HeavyDecor, 175},
    {"bench_2", HeavyDecor, 175},
    {"roadsign_danger", HeavyDecor, 160},
    {"roadsign_landslide", HeavyDecor, 160},
    {"roadsign_stop", HeavyDecor, 160},
    {"streetlight", HeavyDecor, 175},
    {"statue", HeavyDecor, 225},
    {"wardrobe", HeavyDecor, 175},
    {"fence", HeavyDecor, 140},
    {"wash", HeavyDecor, 150},
};

}  // namespace

std::optional<ScriptObjectTraits> scriptBodyParametersFromObjectName(std::string_view name) {
    if (firstWord(name) == "decor") {
        // Two words are dropped, so "decor_city_trash_can" is looked up as "trash_can".
        for (const DecorRow& row : kDecors)
            if (row.key == afterWords(name, 2)) return {{Type::Decor, row.material, row.score}};
        // Unlisted decor is still accepted, with the plain Decor material and a score of 0.
        // Type::Decor is the kind of object, while the bare Decor is a material.
        return {{Type::Decor, Decor}};
    }
    if (firstWord(name) == "interactive") {
        // "interactive_man_hippy_b" gives the key "man_hippy_b" and cannot match "man". Unlike
        // decor, an unlisted interactive has no fallback and gives nothing.
        for (const auto& [key, traits] : kInteractives)
            if (key == afterWords(name, 1)) return traits;
    }
    return std::nullopt;
}
