/*
 * Gathers jobs while refusing clashes of name or output, and turns failures met during planning
 * into a list of messages.
 */
#include "assetbuilder/core/Plan.h"

namespace assets {

void Plan::add(Job job) {
    for (const Path& output : job.outputs) {
        if (!outputs_.insert(output).second) throw std::runtime_error(output.string() + " is written twice");
    }
    if (!names_.insert(job.name).second) throw std::runtime_error("two jobs are named " + job.name);
    jobs_.push_back(std::move(job));
}

void Plan::addFile(const Path& output, const std::string& text) {
    // The text doubles as the recipe, so a changed text makes the job stale although it has no
    // inputs.
    add({.name = output, .recipe = text, .outputs = {output}, .run = [text](const std::vector<Path>& outputs) {
             writeFile(outputs[0], text);
         }});
}

void Plan::attempt(const Path& source, const std::function<void()>& work) {
    try {
        // `blame` turns any standard exception into a SourceError, and keeps the file that an
        // inner one already names.
        blame(source, work);
    } catch (const SourceError& error) {
        errors_.emplace_back(error.what());
    }
}

void Plan::forEachSource(const Path& folder, std::string_view extension, const std::function<void(const Path&)>& work) {
    for (const Path& source : findFiles(content_ / folder, extension)) attempt(source, [&] { work(source); });
}

}  // namespace assets
