#include "assetbuilder/core/Xml.h"

#include <algorithm>

namespace assets {

pugi::xml_document loadXml(const Path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw SourceError(file, std::string(result.description()) + " on line " + std::to_string(line));
    }
    return document;
}

}  // namespace assets
