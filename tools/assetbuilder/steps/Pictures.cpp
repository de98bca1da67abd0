/*
 * Sheets and figures fill the shape catalogue, so they come first; levels and physics files read
 * it and would miss shapes added later.
 */
#include "assetbuilder/art/Library.h"
#include "assetbuilder/art/ShapeCatalog.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

void planPictures(Plan& plan) {
    const Library library(plan.content());
    ShapeCatalog shapes;
    planSheets(plan, library, shapes);
    planFigures(plan, library, shapes);
    planLevels(plan, shapes);
    for (const auto& [name, text] : shapes.documents()) plan.addFile("physics_models/" + name + ".plist", text);
}

}  // namespace assets
