/*
 * Checks a level against the rules that need no playing, and throws the text of the first one that
 * it breaks. Most of the checks start from the level's lesson, which decides the people, bombs,
 * bonus and beam that it must have. The same lesson yields the guided shot, against which a
 * solution's first round is compared. Apart from that, the beams can be turned into a text by
 * which two levels are compared.
 */
#include "levels/DesignRules.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "levels/Table.h"

namespace levels {

namespace {

constexpr LevelId kFirstLevel{0, 1};
constexpr LevelId kFirstPowerfulLevel{0, 3};
constexpr LevelId kShieldLevel{0, 14};

void require(bool holds, const std::string& rule) {
    if (!holds) throw std::runtime_error(rule);
}

bool has(const Level& level, std::string_view prefix) {
    return std::ranges::any_of(level.parts, [&](const Part& part) { return part.name.starts_with(prefix); });
}

// The first level's lesson is written out here, and the tutorials take theirs from the table,
// where tutorial 1 is entry 0. Other levels get an empty lesson, whose null beam name means that
// nothing is guided.
TutorialTables::Lesson lessonOf(LevelId id) {
    if (id == kFirstLevel) return {{}, eBombTypes::Default, {}, "wood_beam_1x14", nullptr};
    return id.isTutorial() ? TutorialTables::kLessons[id.number - 1] : TutorialTables::Lesson{};
}

// The two rules exclude each other, so a level that teaches the shield can't also have the
// condition to kill all.
void requireSoundPeople(const Level& level) {
    const bool girls = has(level, "interactive_girl"), men = has(level, "interactive_man");
    const bool teachesShield = level.id == kShieldLevel || lessonOf(level.id).bonus == eBonusTypes::Shield;
    if (level.condition == kKeepAlive || teachesShield) require(girls && !men, "it needs a girl, and no men");
    if (level.condition == kKillAll) require(men && !girls, "it needs a man, and no girls");
}

void requireSoundStock(const Level& level) {
    int bombs = 0;
    for (std::size_t kind = 0; kind < kBombKinds.size(); ++kind) {
        const eBombTypes type = bombTypeOf(kind);
        const std::string name(kBombKinds[kind].name);
        // A kind may be stocked from the first level of its first chapter on, except powerful
        // bombs, which have a level of their own.
        const LevelId debut =
            type == eBombTypes::Powerful ? kFirstPowerfulLevel : LevelId{kBombKinds[kind].firstChapter, 1};
        const bool taught = lessonOf(level.id).bomb == type;
        // Super bombs have no debut: they are demanded, and allowed, just where the lesson teaches
        // them.
        const bool debuts = level.id == debut && type != eBombTypes::Super;
        if (debuts || taught || kBombKinds[kind].miserCondition == level.condition)
            require(level.stock[kind] > 0, "it must stock " + name + " bombs");
        if (level.stock[kind] > 0)
            require(type == eBombTypes::Super ? taught : level.id >= debut, "it is too early for " + name + " bombs");
        // Freeze bombs don't count, so a stock of five freeze bombs and nothing else comes to 0
        // and is refused.
        if (type != eBombTypes::Freeze) bombs += level.stock[kind];
    }
    require(bombs > 0, "it needs bombs other than freeze bombs");
}

// Writes the beams as text, with side -1 for the mirror image. Positions are rounded to quarters
// of a unit and taken relative to the first beam after sorting, so shifting the whole building
// changes nothing. Material is left out. Without beams the text is empty.
std::string arrangementOf(const Level& level, int side) {
    std::vector<std::array<long, 4>> beams;
    for (const Part& part : level.parts) {
        if (part.role != Role::Beam) continue;
        // A beam looks the same after half a turn, so angles are brought into 0 to 179: both -45
        // and 135 become 135.
        const long degrees = std::lround(side * engine::toDegrees(static_cast<float>(part.angle)));
        beams.push_back({std::lround(side * part.centre.x * 4), std::lround(part.centre.y * 4), std::lround(part.width),
                         (degrees + 360) % 180});
    }
    std::ranges::sort(beams);
    std::string text;
    for (const auto [x, y, length, degrees] : beams)
        text += engine::format("%ld %ld %ld %ld,", x - beams[0][0], y - beams[0][1], length, degrees);
    return text;
}

}  // namespace

void requireSoundDesign(const Level& level) {
    requireRoomForAll(level);
    require(!level.idea.empty(), "it needs an idea");
    require(level.condition != 0, "it needs a condition");
    require(has(level, "interactive_bonus_box"), "it needs a bonus box");
    requireSoundPeople(level);
    requireSoundStock(level);

    const TutorialTables::Lesson lesson = lessonOf(level.id);
    // A lesson that has a bomb as well as a bonus counts as a bomb lesson here, and the level's
    // bonus must then be 0.
    const int bonus = lesson.bonus && lesson.bomb == eBombTypes::None ? toInt(*lesson.bonus) : 0;
    require(level.bonus == bonus, "a level uses the bonus that it teaches, and no other");
    if (lesson.beamName)
        require(std::ranges::count(level.parts, lesson.beamName, &Part::name) > 0,
                std::string("it needs a ") + lesson.beamName);
}

// All rounds draw on one copy of the stock. With two bombs of a kind, the third shot brings the
// count to -1 and throws.
void requireFairSolution(const Level& level) {
    auto left = level.stock;
    for (const Round& round : level.solution)
        for (const Shot& shot : round) require(--left[shot.kind] >= 0, "its solution needs more bombs than it stocks");

    // An empty solution is judged as an empty round, which passes unless the level is guided.
    require(followsGuidance(level, level.solution.empty() ? Round{} : level.solution[0]),
            "its solution must begin with the bomb that it teaches, on the beam that it shows");
}

// The beam must be among the parts, or the index would be one past the last of them;
// requireSoundDesign makes sure of that.
std::optional<Shot> guidedShot(const Level& level) {
    const TutorialTables::Lesson lesson = lessonOf(level.id);
    if (!lesson.beamName) return std::nullopt;
    const std::size_t beam = std::ranges::find(level.parts, lesson.beamName, &Part::name) - level.parts.begin();
    return Shot{kindOf(lesson.bomb), beam};
}

// Compares beam and kind but not the place along the beam, which the solution is free to choose.
bool followsGuidance(const Level& level, const Round& round) {
    const std::optional<Shot> shot = guidedShot(level);
    return !shot || (!round.empty() && round[0].beam == shot->beam && round[0].kind == shot->kind);
}

// Mirroring a level merely swaps these two texts, so the smaller one is the same for both.
std::string arrangementOf(const Level& level) {
    return std::min(arrangementOf(level, 1), arrangementOf(level, -1));
}

}  // namespace levels
