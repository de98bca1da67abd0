#pragma once

#include "assetbuilder/core/Plan.h"

namespace assets {

/// Every job that the content folder calls for.
Plan planAssets(const Path& content);

// One step for each kind of asset.
void planLayouts(Plan& plan);
void planSounds(Plan& plan);

}  // namespace assets
