#include "layout/LayoutElement.h"

#include <algorithm>
#include <pugixml.hpp>

#include "layout/LayoutProperty.h"
#include "platform/FileCache.h"

namespace engine {
namespace {

using Attributes = LayoutElement::Attributes;

// Far beyond any real layout; they stop an include that includes itself.
constexpr int kDeepest = 32;
constexpr int kMostElements = 5000;
constexpr std::size_t kLongestValue = 4000;

/// The file could not be read, and the log already says so.
struct Unreadable {};

const std::string* find(const Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attributes::value_type::first);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string fillIn(std::string text, const Attributes& parameters) {
    for (std::size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const std::size_t end = text.find('}', start);
        const std::string* value =
            end == std::string::npos ? nullptr : find(parameters, text.substr(start + 2, end - start - 2));
        if (!value || text.size() > kLongestValue) throw LayoutError("\"" + text + "\" names an unknown parameter");
        text.replace(start, end - start + 1, *value);
        start += value->size();
    }
    return text;
}

/// An attribute that comes out empty is left out, which makes a parameter optional.
Attributes attributesOf(pugi::xml_node node, const Attributes& parameters) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes())
        if (std::string value = fillIn(attribute.value(), parameters); !value.empty())
            attributes.emplace_back(attribute.name(), std::move(value));
    return attributes;
}

pugi::xml_document load(std::string_view file) {
    const auto text = files::read(file);
    if (!text) throw Unreadable{};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throw LayoutError(std::string(result.description()) + " in " + std::string(file));
    return document;
}

class Expander {
public:
    LayoutElement expand(pugi::xml_node node, const Attributes& parameters, int depth) {
        LayoutElement element{node.name(), attributesOf(node, parameters), {}};
        addChildren(element, node, parameters, depth + 1);
        return element;
    }

private:
    void addChildren(LayoutElement& parent, pugi::xml_node node, const Attributes& parameters, int depth) {
        for (const pugi::xml_node child : node.children()) {
            if (depth > kDeepest || ++elements_ > kMostElements) throw LayoutError("it is nested without end");
            if (std::string_view(child.name()) == "include")
                include(parent, attributesOf(child, parameters), depth);
            else
                parent.children.push_back(expand(child, parameters, depth));
        }
    }

    void include(LayoutElement& parent, Attributes arguments, int depth) {
        const std::string* file = find(arguments, "file");
        if (!file) throw LayoutError("an include names no file");
        // Said here, the line names the layout that was asked for and not only the part.
        if (!files::exists(*file)) throw LayoutError("it includes " + *file + ", which is missing");
        const pugi::xml_document document = load(*file);
        // The defaults come after the arguments, so an argument is found first.
        for (const pugi::xml_attribute fallback : document.document_element().attributes())
            arguments.emplace_back(fallback.name(), fallback.value());
        addChildren(parent, document.document_element(), arguments, depth + 1);
    }

    int elements_ = 0;
};

}  // namespace

std::optional<LayoutElement> LayoutElement::read(std::string_view file) {
    try {
        return Expander().expand(load(file).document_element(), {}, 0);
    } catch (const LayoutError& error) {
        return rejectFile(file, error.what());
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

std::string_view LayoutElement::operator[](std::string_view attribute) const {
    const std::string* value = find(attributes, attribute);
    return value ? std::string_view(*value) : std::string_view();
}

}  // namespace engine
