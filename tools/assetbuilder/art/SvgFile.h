#pragma once

#include <map>

#include "assetbuilder/core/Xml.h"

namespace assets {

/// A parsed SVG source whose elements can be found by id.
class SvgFile {
public:
    explicit SvgFile(Path path);

    const Path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// The text of all its `<style>` elements.
    const std::string& style() const { return style_; }
    /// An empty node when there is none.
    pugi::xml_node find(const std::string& id) const;

private:
    void index(pugi::xml_node element);

    Path path_;
    pugi::xml_document document_;
    std::string style_;
    std::map<std::string, pugi::xml_node> ids_;
};

/// Whether the element describes a physics shape, and so is not drawn.
bool isShape(pugi::xml_node element);

/// An attribute that holds one plain number; 0 when absent.
double numberOf(pugi::xml_node element, const char* attribute);

}  // namespace assets
