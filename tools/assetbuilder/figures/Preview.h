#pragma once

#include "assetbuilder/art/Image.h"

namespace assets {

/// A strip of poses from the start of an animation to its end, drawn from a figure's source file.
Image drawPreview(const Path& source, const std::string& animation);

}  // namespace assets
