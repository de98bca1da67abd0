#pragma once

#include "assetbuilder/core/Plan.h"

namespace assets {

/// A rule in make's syntax that makes `target` depend on every file and folder of the content, on every other input
/// of the plan and on every file it builds in `outputFolder`, so that a build tool runs the builder again only when
/// one of them changes or goes missing. A folder counts because adding or removing a file changes it.
std::string dependencyRule(const Plan& plan, const Path& outputFolder, const Path& target);

}  // namespace assets
