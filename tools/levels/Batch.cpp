/*
 * Reads a level tool's command line and runs its work on the chosen levels, each in a child
 * process. A child can only send back text, so a prefix on the line tells the parent whether the
 * level passed.
 */
#include "levels/Batch.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "levels/Processes.h"

namespace levels {

namespace {

const std::string kPassed = "ok   ";
const std::string kFailed = "FAIL ";

}  // namespace

Batch::Batch(int argc, char** argv, std::map<std::string, std::string> known) : options_(std::move(known)) {
    // emplace leaves an existing entry alone, so a default given in `known` wins.
    options_.emplace("--levels", LevelFile::defaultFolder());
    options_.emplace("--jobs", std::to_string(std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!word.starts_with("--"))
            words_.push_back(word);
        else if (!options_.contains(word))
            throw std::invalid_argument("there is no option " + word);
        else if (!has(word))
            options_[word] = "yes";
        else if (++i < argc)
            options_[word] = argv[i];
        else
            throw std::invalid_argument(word + " needs a value");
    }
}

int Batch::jobs() const {
    // hardware_concurrency may answer 0, which becomes 1 here, as does a negative number. Text
    // that isn't a number makes stoi throw.
    return std::max(std::stoi(option("--jobs")), 1);
}

std::map<LevelId, std::string> Batch::run(const std::function<std::string(const LevelFile&)>& work) const {
    const std::vector<LevelFile> chosen = files();
    std::vector<Work> works;
    works.reserve(chosen.size());
    for (const LevelFile& file : chosen) {
        // Refers to the entry in `chosen`, which must stay unchanged until the children are done.
        works.emplace_back([&] {
            try {
                return kPassed + file.name() + ": " + work(file);
            } catch (const std::exception& error) {
                return kFailed + file.name() + ": " + error.what();
            }
        });
    }
    std::map<LevelId, std::string> passed;
    runInChildren(works, jobs(), [&](std::size_t index, const std::optional<std::string>& result) {
        // No result means that the child ended without an answer.
        const std::string line = result.value_or(kFailed + chosen[index].name() + ": the game crashed");
        std::puts(line.c_str());
        // Shows each line at once, even when the output goes to a pipe.
        std::fflush(stdout);
        if (line.starts_with(kPassed)) passed[chosen[index].id()] = line;
    });
    std::printf("%zu of %zu levels passed\n", passed.size(), chosen.size());
    return passed;
}

}  // namespace levels
