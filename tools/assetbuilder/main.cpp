/*
 * The command line of the asset builder: it picks a whole build, a partial build or a preview of
 * one figure from the arguments. Exit codes are 0 for success, 1 for a failure and 2 for arguments
 * that fit no form. Exceptions from the work below end up in `main`, which prints them.
 */
#include <iostream>

#include "assetbuilder/core/Depfile.h"
#include "assetbuilder/core/Runner.h"
#include "assetbuilder/figures/Preview.h"
#include "assetbuilder/steps/Steps.h"

namespace {

constexpr const char* kUsage =
    "usage: assetbuilder CONTENT_DIR OUTPUT_DIR [--only SUBSTRING | --stamp FILE]\n"
    "       assetbuilder --preview FIGURE.svg ANIMATION OUT.png\n";

/// After a whole build without errors, `stamp` is touched, and `stamp` + ".d" names all that the build read.
int build(const assets::Path& content, const assets::Path& output, std::string_view only, const assets::Path& stamp) {
    if (!is_directory(content)) throw assets::SourceError(content, "is not a folder");
    const assets::Plan plan = assets::planAssets(content);
    const assets::BuildReport report = assets::runPlan(plan, output, only, std::cout);
    // Errors that the run collects are all printed before it gives up, and the stamp is then left
    // alone.
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    if (!report.errors.empty()) return 1;
    if (!stamp.empty()) {
        // The stamp comes last, so that if this write throws, the stamp doesn't claim a finished
        // build.
        assets::writeFile(stamp.string() + ".d", assets::dependencyRule(plan, output, stamp));
        assets::writeFile(stamp, "");
    }
    return 0;
}

int preview(const assets::Path& figure, const std::string& animation, const assets::Path& output) {
    assets::blame(figure, [&] { assets::drawPreview(figure, animation).savePng(output); });
    return 0;
}

// Tells the forms apart by the number of arguments first, then by the flag's position. `--only`
// and `--stamp` can't be combined, so a partial build never touches a stamp.
int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "--preview") return preview(arguments[1], arguments[2], arguments[3]);
    if (arguments.size() == 2) return build(arguments[0], arguments[1], "", "");
    if (arguments.size() == 4 && arguments[2] == "--only") return build(arguments[0], arguments[1], arguments[3], "");
    if (arguments.size() == 4 && arguments[2] == "--stamp") return build(arguments[0], arguments[1], "", arguments[3]);
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
