#pragma once

#include <functional>
#include <map>

#include "levels/LevelFile.h"

namespace levels {

/// The command line of a level tool: options that begin with `--`, and the words that pick levels.
class Batch {
public:
    /// `known` gives each option's default; one whose default is empty takes no value. All know --levels and --jobs.
    Batch(int argc, char** argv, std::map<std::string, std::string> known);

    bool has(const std::string& flag) const { return !options_.at(flag).empty(); }
    const std::string& option(const std::string& name) const { return options_.at(name); }
    int jobs() const;
    std::vector<std::string>& words() { return words_; }
    std::vector<LevelFile> files() const { return LevelFile::select(option("--levels"), words_); }

    /// Does the work for each level in a process of its own, and prints what it answers or throws.
    /// Answers the lines of the levels that passed.
    std::map<LevelId, std::string> run(const std::function<std::string(const LevelFile&)>& work) const;

private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> words_;
};

}  // namespace levels
