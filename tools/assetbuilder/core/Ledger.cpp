/*
 * Keeps a map from output to fingerprint in step with a small text file, which is read once on
 * construction and rewritten whole when the map changes. Paths are stored relative to the folder.
 */
#include "assetbuilder/core/Ledger.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assets {

namespace {
constexpr const char* kFileName = ".ledger";
}

Ledger::Ledger(Path folder) : folder_(std::move(folder)) {
    std::ifstream stream(folder_ / kFileName);
    std::uint64_t fingerprint = 0;
    // Streaming a path quotes it, so names with spaces survive the round trip. Reading stops at
    // the first malformed entry; the outputs after it then count as not built.
    Path output;
    while (stream >> fingerprint >> output) fingerprints_[output] = fingerprint;
}

bool Ledger::isCurrent(const std::vector<Path>& outputs, std::uint64_t fingerprint) const {
    // One stale or missing output makes the whole group stale.
    return std::ranges::all_of(outputs, [&](const Path& output) {
        const auto entry = fingerprints_.find(output);
        return entry != fingerprints_.end() && entry->second == fingerprint && exists(folder_ / output);
    });
}

void Ledger::record(const std::vector<Path>& outputs, std::uint64_t fingerprint) {
    for (const Path& output : outputs) fingerprints_[output] = fingerprint;
    save();
}

void Ledger::removeAllBut(const std::set<Path>& wanted) {
    const auto removed = std::erase_if(fingerprints_, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        // A file that is already gone is no error here.
        std::filesystem::remove(folder_ / entry.first);
        return true;
    });
    if (removed > 0) save();
}

void Ledger::save() const {
    std::ostringstream text;
    for (const auto& [output, fingerprint] : fingerprints_) text << fingerprint << ' ' << output << '\n';
    writeFile(folder_ / kFileName, text.str());
}

}  // namespace assets
