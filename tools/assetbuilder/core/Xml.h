#pragma once

#include <pugixml.hpp>

#include "assetbuilder/core/Files.h"

namespace assets {

/// Throws, with the line, when the file is not well-formed.
pugi::xml_document loadXml(const Path& file);

}  // namespace assets
