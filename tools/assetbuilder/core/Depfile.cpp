/*
 * Collects the content, the inputs and the outputs of a plan into one sorted set without
 * duplicates, and prints it as a make rule with one escaped path per line.
 */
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

std::string dependencyRule(const Plan& plan, const Path& outputFolder, const Path& target) {
    // The iterator below doesn't yield the folder it starts from, so that goes in first.
    std::set<Path> dependencies{plan.content()};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(plan.content())) {
        if (entry.is_regular_file() || entry.is_directory()) dependencies.insert(entry.path());
    }
    for (const Job& job : plan.jobs()) {
        dependencies.insert(job.inputs.begin(), job.inputs.end());
        for (const Path& output : job.outputs) dependencies.insert(outputFolder / output);
    }

    std::string rule = escaped(target) + ":";
    for (const Path& dependency : dependencies) rule += " \\\n  " + escaped(dependency);
    return rule + '\n';
}

}  // namespace assets
