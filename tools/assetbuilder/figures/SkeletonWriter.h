#pragma once

#include <string>

namespace assets {

struct Figure;

/// The JSON text from which the engine builds the figure's skeleton.
std::string writeSkeleton(const Figure& figure);

}  // namespace assets
