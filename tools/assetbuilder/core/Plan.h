#pragma once

#include <set>

#include "assetbuilder/core/Job.h"

namespace assets {

/// The jobs that a content folder calls for, and the errors met while finding them.
class Plan {
public:
    explicit Plan(Path content) : content_(std::move(content)) {}

    const Path& content() const { return content_; }
    const std::vector<Job>& jobs() const { return jobs_; }
    const std::vector<std::string>& errors() const { return errors_; }

    /// Throws when another job has the same name or writes one of the same files.
    void add(Job job);

    /// Adds a job that writes a text which is known already.
    void addFile(const Path& output, const std::string& text);

    /// Runs `work` now. A failure is recorded against `source` and stops nothing else.
    void attempt(const Path& source, const std::function<void()>& work);

    /// Attempts `work` for each file with this extension below a folder of the content.
    void forEachSource(const Path& folder, std::string_view extension, const std::function<void(const Path&)>& work);

private:
    Path content_;
    std::vector<Job> jobs_;
    std::vector<std::string> errors_;
    std::set<std::string> names_;
    std::set<Path> outputs_;
};

}  // namespace assets
