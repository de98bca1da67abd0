#pragma once

#include "assetbuilder/levels/Level.h"

namespace levels {

/// A place in the source. Without a height it means "on top of whatever is there".
struct Place {
    double x = 0;
    std::optional<double> y;
};

/// What a source asks for, before its parts have been joined, checked and furnished.
struct Draft {
    /// Joins the parts from `first` up to `end` wherever they touch.
    struct Bond {
        std::string joint;
        std::size_t first;
        std::size_t end;
        bool alsoToOthers;
    };
    /// Joins whatever lies at a point.
    struct Rivet {
        std::string joint;
        Point point;
        int line;
    };
    /// A loose thing, and the places where it may stand.
    struct Prop {
        Part part;
        std::vector<std::pair<Place, std::size_t>> placesAndWords;
    };
    struct Aim {
        std::size_t kind;
        Point point;
    };

    /// With its settings, statics and beams.
    Level level;
    std::vector<Bond> bonds;
    std::vector<Rivet> rivets;
    std::vector<Prop> props;
    std::vector<std::vector<Aim>> rounds;
};

Draft readDraft(LevelId id, const std::string& source, const Footprints& footprints);

/// Makes the joints, refuses what overlaps or floats, and opens the gaps that resting bodies need.
void assemble(Draft& draft);

/// Stands the loose things on their floors.
void furnish(Draft& draft);

/// What Box2D keeps between faces at rest: two skins less its slop.
inline constexpr double kRestingGap = 0.014 * kThirdsPerUnit;

}  // namespace levels
