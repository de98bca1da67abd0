#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "assetbuilder/core/Files.h"

namespace assets {

/// Remembers, in the output folder, which files were built and from what.
class Ledger {
public:
    explicit Ledger(Path folder);

    bool isCurrent(const std::vector<Path>& outputs, std::uint64_t fingerprint) const;
    void record(const std::vector<Path>& outputs, std::uint64_t fingerprint);

    /// Deletes the files that were built once and are not `wanted` any more.
    void removeAllBut(const std::set<Path>& wanted);

private:
    void save() const;

    Path folder_;
    std::map<Path, std::uint64_t> fingerprints_;
};

}  // namespace assets
