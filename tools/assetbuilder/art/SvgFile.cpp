/*
 * Loads an SVG file and walks through it once, to index its elements by id and collect its style
 * sheets. The functions at the end read single attributes.
 */
#include "assetbuilder/art/SvgFile.h"

#include <algorithm>

#include "assetbuilder/core/Text.h"

namespace assets {

SvgFile::SvgFile(Path path) : path_(std::move(path)), document_(loadXml(path_)) {
    if (root().name() != std::string_view("svg")) throw SourceError(path_, "is not an SVG file");
    index(root());
}

void SvgFile::index(pugi::xml_node element) {
    // If an id occurs twice, the first element in the document keeps it.
    if (const pugi::xml_attribute id = element.attribute("id")) ids_.emplace(id.value(), element);
    const bool isStyle = element.name() == std::string_view("style");
    for (const pugi::xml_node child : element.children()) {
        // Several style elements are joined in document order.
        if (isStyle) style_ += child.value();
        index(child);
    }
}

pugi::xml_node SvgFile::find(const std::string& id) const {
    const auto entry = ids_.find(id);
    return entry == ids_.end() ? pugi::xml_node() : entry->second;
}

bool isShape(pugi::xml_node element) {
    // Compares whole words, so "shape left" counts but "reshaped" doesn't.
    return std::ranges::count(splitWords(element.attribute("class").value()), "shape") > 0;
}

// A missing attribute gives 0, and of several numbers the first one counts.
double numberOf(pugi::xml_node element, const char* attribute) {
    const std::vector<double> numbers = parseNumbers(element.attribute(attribute).value());
    return numbers.empty() ? 0 : numbers.front();
}

}  // namespace assets
