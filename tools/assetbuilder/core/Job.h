#pragma once

#include <functional>

#include "assetbuilder/core/Files.h"

namespace assets {

/// Makes a few assets. Jobs run in parallel, and only when their inputs or their recipe have changed.
struct Job {
    std::string name;            ///< unique; shown in the progress and matched by `--only`
    std::vector<Path> inputs{};  ///< the first is blamed for a failure that names no file
    std::string recipe{};        ///< the step's version, and whatever else the result depends on
    std::vector<Path> outputs;   ///< relative to the output folder

    /// Receives the full paths of `outputs`, in their order, and throws when it fails.
    std::function<void(const std::vector<Path>& outputs)> run;
};

}  // namespace assets
