#pragma once

#include <iosfwd>

#include "assetbuilder/core/Plan.h"

namespace assets {

struct BuildReport {
    int built = 0;
    std::vector<std::string> errors;  ///< each begins with the file at fault
};

/// Runs, on all processors, the plan's jobs that are out of date and whose name holds `only`.
BuildReport runPlan(const Plan& plan, const Path& outputFolder, std::string_view only, std::ostream& progress);

}  // namespace assets
