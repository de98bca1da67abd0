#pragma once

#include <map>
#include <string>

#include "assetbuilder/levels/Outline.h"

namespace levels {

/// The box round a body's shapes, in thirds of a unit from its origin.
struct Footprint {
    Span across;
    Span upwards;
};

using Footprints = std::map<std::string, Footprint>;

/// Adds the bodies of one file of `physics_models/`.
void readFootprints(const std::string& shapeDocument, Footprints& footprints);

}  // namespace levels
