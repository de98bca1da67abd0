/*
 * Runs the asset builder on sources that a test writes, and gives back its report and outputs.
 * Sources go under content and results under assets, both in one temporary folder that the
 * destructor removes.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <sstream>

#include "assetbuilder/core/Runner.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

/// A content folder and an output folder that last for one test.
class ContentFixture : public testing::Test {
protected:
    ~ContentFixture() override { remove_all(folder_); }

    Path source(const Path& file) const { return folder_ / "content" / file; }
    Path output(const Path& file) const { return folder_ / "assets" / file; }
    void write(const Path& file, const std::string& text) const { writeFile(source(file), text); }

    void writeSvg(const Path& file, const std::string& body, const std::string& attributes = "") const {
        write(file, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + '>' + body + "</svg>");
    }

    // Plans afresh on each call, so sources added or removed since the last build are seen.
    BuildReport build(std::string_view only = "") const {
        std::ostringstream progress;
        return runPlan(planAssets(source("")), output(""), only, progress);
    }

    /// An output's text without its white space.
    std::string compact(const Path& file) const {
        std::string text = readFile(output(file));
        std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
        return text;
    }

    void expectBuilds() const { EXPECT_THAT(build().errors, testing::IsEmpty()); }

    void expectError(const std::string& file, const std::string& reason) const {
        using testing::HasSubstr;
        // Exactly one error may come back, and it must hold both the file and the reason.
        EXPECT_THAT(build().errors, testing::ElementsAre(testing::AllOf(HasSubstr(file + ": "), HasSubstr(reason))));
    }

private:
    // The process id keeps apart tests that run at the same time in different processes.
    Path folder_ = std::filesystem::temp_directory_path() / ("assetbuilder-test-" + std::to_string(getpid()));
};

}  // namespace assets
