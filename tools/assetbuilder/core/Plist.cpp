/*
 * Builds a pugixml tree from a nested value and prints it. A Writer appends to one parent element;
 * std::visit picks its overload by the type held, and arrays and dictionaries recurse with a new
 * Writer for their own element.
 */
#include "assetbuilder/core/Plist.h"

#include <pugixml.hpp>
#include <sstream>

#include "assetbuilder/core/Text.h"

namespace assets {

struct Plist::Writer {
    pugi::xml_node parent;

    void element(const char* name, const std::string& text) { parent.append_child(name).text() = text.c_str(); }

    void operator()(bool value) { parent.append_child(value ? "true" : "false"); }
    void operator()(int value) { element("integer", std::to_string(value)); }
    void operator()(double value) { element("real", formatNumber(value)); }
    void operator()(const std::string& value) { element("string", value); }

    void operator()(const Array& array) {
        Writer inner{parent.append_child("array")};
        for (const Plist& item : array) std::visit(inner, item.value_);
    }

    // Keys and values are siblings, tied only by their order: {"a", 1} gives a `key` element with
    // "a", then an `integer` with 1.
    void operator()(const Dictionary& dictionary) {
        Writer inner{parent.append_child("dict")};
        for (const auto& [key, item] : dictionary) {
            inner.element("key", key);
            std::visit(inner, item.value_);
        }
    }
};

std::string Plist::point(double x, double y) {
    // Without needless zeros: 1.5 and -2 give "{1.5,-2}".
    return "{" + formatNumber(x) + "," + formatNumber(y) + "}";
}

std::string Plist::document() const {
    pugi::xml_document xml;
    Writer writer{xml.append_child("plist")};
    writer.parent.append_attribute("version") = "1.0";
    std::visit(writer, value_);
    std::ostringstream text;
    xml.save(text, " ");
    return text.str();
}

}  // namespace assets
