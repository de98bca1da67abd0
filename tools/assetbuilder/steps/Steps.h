#pragma once

#include <map>

#include "assetbuilder/core/Plan.h"

namespace assets {

class Library;
class ShapeCatalog;

/// Every job that the content folder calls for.
Plan planAssets(const Path& content);

// One step for each kind of asset.
void planLayouts(Plan& plan);
void planSounds(Plan& plan);
void planParticles(Plan& plan);
void planPictures(Plan& plan);
void planTexts(Plan& plan);

// The parts of `planPictures`.
void planFigures(Plan& plan, const Library& library, ShapeCatalog& shapes);
void planSheets(Plan& plan, const Library& library, ShapeCatalog& shapes);
/// Levels stand their furniture by the shapes of its pictures.
void planLevels(Plan& plan, const ShapeCatalog& shapes);

/// The text of each language's table, from which the fonts take their characters.
using StringTables = std::map<std::string, std::string>;
void planFonts(Plan& plan, const StringTables& tables);

}  // namespace assets
