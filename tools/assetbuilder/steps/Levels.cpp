/*
 * Compiles each level file against the footprints of the catalogue's shapes. The footprints are
 * read once, while planning, so the catalogue must be full before this step; the jobs then share
 * them.
 */
#include "assetbuilder/art/ShapeCatalog.h"
#include "assetbuilder/levels/Level.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

void planLevels(Plan& plan, const ShapeCatalog& shapes) {
    constexpr const char* kVersion = "2";
    const auto footprints = std::make_shared<levels::Footprints>();
    for (const auto& [name, text] : shapes.documents()) levels::readFootprints(text, *footprints);
    std::string recipe = kVersion;
    // A level depends on the footprints as well as its own file, so a moved edge changes every
    // level's recipe.
    for (const auto& [name, box] : *footprints)
        for (const double edge : {box.across.low, box.across.high, box.upwards.low, box.upwards.high})
            recipe += std::to_string(edge);

    plan.forEachSource("levels", ".level", [&](const Path& source) {
        const levels::LevelId id = levels::LevelId::of(source);
        plan.add({.name = id.assetPath(),
                  .inputs = {source},
                  .recipe = recipe,
                  .outputs = {id.assetPath()},
                  .run = [=](const std::vector<Path>& outputs) {
                      const levels::Level level = levels::compileLevel(id, readFile(source), *footprints);
                      // Comes before the write, so a level that throws here is not written.
                      levels::requireRoomForAll(level);
                      writeFile(outputs[0], levels::levelDocument(level));
                  }});
    });
}

}  // namespace assets
