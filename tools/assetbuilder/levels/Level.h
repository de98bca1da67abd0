#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>

#include "assetbuilder/core/Files.h"
#include "assetbuilder/levels/Footprints.h"

/// Levels as their designers write them. Lengths are in thirds of a world unit, a beam's thickness.
namespace levels {

inline constexpr double kThirdsPerUnit = 3;

struct BombKind {
    std::string_view name;
    const char* stockKey;
    int firstChapter;
    int miserCondition;  ///< 0 when no condition forbids it
};

/// In the order of the game's bomb types, which count from 1.
inline constexpr std::array<BombKind, 8> kBombKinds{{
    {"default", "default_bombs", 0, 1},
    {"powerful", "powerfull_bombs", 0, 2},
    {"vacuum", "vacuum_bombs", 3, 4},
    {"fire", "fire_bombs", 2, 5},
    {"shrapnel", "shrapnel_bombs", 1, 6},
    {"freeze", "freeeze_bombs", 4, 3},
    {"laser", "laser_bombs", 5, 0},
    {"super", nullptr, 0, 0},
}};
inline constexpr int kKeepAlive = 7;
inline constexpr int kKillAll = 8;

/// Which level a source is, as its path says.
struct LevelId {
    static constexpr int kTutorials = 6;

    int chapter = 0;
    int number = 0;

    /// Throws unless the path ends in `chapter_N/NN_name.level` or `tutorials/NN_name.level`.
    static LevelId of(const assets::Path& source);

    auto operator<=>(const LevelId&) const = default;  // NOLINT(modernize-use-nullptr): misread by clang-tidy 14
    bool isTutorial() const { return chapter == kTutorials; }
    /// 0 for the desert, 1 for the river city and 2 for the karst hills.
    int location() const { return isTutorial() ? 0 : chapter / 2; }
    std::string folder() const;
    std::string assetPath() const;
};

enum class Role { Static, Beam, Decor, Interactive };

/// One body, where the source puts it: with no gaps between faces.
struct Part {
    Role role = Role::Beam;
    std::string name{};
    Point centre{};
    double width = 0;  ///< a beam's length
    double height = 1;
    double angle = 0;  ///< radians, counter-clockwise
    bool flipped = false;
    int line = 0;
    /// From the middle of its outline to the body's origin.
    Point origin{};
    /// How far the gaps below it raise it in the world.
    double lift = 0;
    /// A spot that the level offers its solver, but doesn't use.
    bool spare = false;
    /// For a piece of a slab, the middle of the whole slab, with which it moves.
    std::optional<double> slabMiddle{};

    Outline outline() const;
    bool isTilted() const;
    bool takesBombs() const { return role == Role::Beam && !name.starts_with("metal"); }
    /// A point of a beam's centre line, in tenths of a third from its middle.
    Point pointAlong(int tenths) const;
    /// The furthest that a bomb sits from a beam's middle, in the same tenths.
    int reach() const { return static_cast<int>(width) * 5 - 5; }
};

/// A joint between two parts, by their indices.
struct Link {
    std::string name;
    Point anchor;
    std::size_t first;
    std::size_t second;
};

/// A word of the source that says where a loose thing stands.
struct Spot {
    int line = 0;
    std::size_t word = 0;
    std::size_t part = 0;
};

/// One bomb of a solution.
struct Shot {
    std::size_t kind = 0;  ///< in `kBombKinds`
    std::size_t beam = 0;
    int along = 0;

    auto operator<=>(const Shot&) const = default;  // NOLINT(modernize-use-nullptr): misread by clang-tidy 14
};
using Round = std::vector<Shot>;

/// A level as its source describes it, with every part placed: what the builder writes and the level tools play.
struct Level {
    LevelId id;
    std::string idea;
    std::array<int, kBombKinds.size()> stock{};
    int condition = 0;
    double target = 0;
    /// The solver leaves the target as it is.
    bool targetIsFixed = false;
    /// The game's bonus type that a tutorial's solution uses first, or 0.
    int bonus = 0;
    std::vector<Round> solution;
    /// How far right of the building's middle the view rests, so that a control leaves the building in sight.
    double view = 0;
    /// How many per cent further out the view is than the building needs, where it is too wide to pass between the
    /// controls.
    double viewOut = 0;

    /// A body's id in the game is its index plus one.
    std::vector<Part> parts;
    std::vector<Link> links;
    /// For each box, person and barrel, the spots where it may stand; the first is in use.
    std::vector<std::vector<Spot>> choices;
    /// Spots with no room for their thing, which is left out.
    std::vector<Spot> misfits;

    /// The bomb that a point of the standing building stands for; nothing when no beam there takes one.
    std::optional<Shot> shotAt(std::size_t kind, Point point) const;
    /// In world units, with the view's resting place in the middle.
    Point toWorld(Point point, double lift) const;
    /// Where a point of the part lies in the world.
    Point toWorld(const Part& part, Point point) const;
    /// How many world units the screen must be high to show it all, clear of the interface.
    double screenHeight() const;

private:
    double buildingMiddle() const;
};

/// Throws an error that lists what overlaps or floats, by line.
Level compileLevel(LevelId id, const std::string& source, const Footprints& footprints);
/// Throws when the level has a misfit.
void requireRoomForAll(const Level& level);

/// The property list that the game reads.
std::string levelDocument(const Level& level);

}  // namespace levels
