#include "assetbuilder/core/Depfile.h"

namespace assets {

namespace {

std::string escaped(const Path& path) {
    std::string text;
    for (const char character : path.string()) {
        if (character == '$') {
            text += "$$";
            continue;
        }
        if (character == ' ' || character == '#') text += '\\';
        text += character;
    }
    return text;
}

}  // namespace

std::string dependencyRule(const Plan& plan, const Path& target) {
    std::set<Path> inputs{plan.content()};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(plan.content())) {
        if (entry.is_regular_file() || entry.is_directory()) inputs.insert(entry.path());
    }
    for (const Job& job : plan.jobs()) inputs.insert(job.inputs.begin(), job.inputs.end());

    std::string rule = escaped(target) + ":";
    for (const Path& input : inputs) rule += " \\\n  " + escaped(input);
    return rule + '\n';
}

}  // namespace assets
