#include <iostream>

#include "assetbuilder/core/Runner.h"
#include "assetbuilder/figures/Preview.h"
#include "assetbuilder/steps/Steps.h"

namespace {

constexpr const char* kUsage =
    "usage: assetbuilder CONTENT_DIR OUTPUT_DIR [--only SUBSTRING]\n"
    "       assetbuilder --preview FIGURE.svg ANIMATION OUT.png\n";

int build(const assets::Path& content, const assets::Path& output, std::string_view only) {
    if (!is_directory(content)) throw assets::SourceError(content, "is not a folder");
    const assets::BuildReport report = assets::runPlan(assets::planAssets(content), output, only, std::cout);
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    return report.errors.empty() ? 0 : 1;
}

int preview(const assets::Path& figure, const std::string& animation, const assets::Path& output) {
    assets::blame(figure, [&] { assets::drawPreview(figure, animation).savePng(output); });
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "--preview") return preview(arguments[1], arguments[2], arguments[3]);
    if (arguments.size() == 2) return build(arguments[0], arguments[1], "");
    if (arguments.size() == 4 && arguments[2] == "--only") return build(arguments[0], arguments[1], arguments[3]);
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
