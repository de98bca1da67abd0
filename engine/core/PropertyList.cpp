/*
 * Converts between XML property lists and dictionaries. Reading loads the file, lets pugixml build
 * a tree and walks it recursively; a structural error is thrown from any depth and caught at the
 * entry point, which logs it with the file's name. Writing builds a tree from the values and
 * prints it. Kinds do not survive the round trip: numbers, flags and points come back as text,
 * which Value converts when asked.
 */
#include "core/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "core/Log.h"
#include "platform/Files.h"

namespace engine {
namespace {

// Bounds the mutual recursion of `readValue` and `readDictionary`, so that a deeply nested file
// cannot exhaust the stack.
constexpr int kMaxDepth = 64;

Value readValue(pugi::xml_node element, int depth);

Dictionary readDictionary(pugi::xml_node element, int depth) {
    Dictionary dictionary;
    // The parser keeps blanks that are an element's sole content. The loop would take such a text
    // node for a key and throw.
    if (!element.first_child().next_sibling() && element.text()) return dictionary;  // only blanks
    // Keys and values alternate, so each round moves on by two. A last key without a value passes
    // a null node to `readValue`, which throws on its empty name.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw std::runtime_error("a value has no key");
        dictionary.set(key.child_value(), readValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

Value readValue(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    const std::string kind = element.name();
    if (kind == "string" || kind == "integer" || kind == "real" || kind == "data" || kind == "date")
        return element.child_value();
    if (kind == "true") return "1";
    if (kind == "false") return "0";
    if (kind == "dict") return readDictionary(element, depth);
    if (kind != "array") throw std::runtime_error(kind.empty() ? "a key has no value" : "<" + kind + "> is no value");
    Array array;
    for (pugi::xml_node child : element)
        if (child.type() == pugi::node_element) array.push_back(readValue(child, depth + 1));
    return array;
}

Dictionary parse(const std::string& text) {
    pugi::xml_document document;
    // Blanks are kept where they are all that an element holds, so a string of two spaces stays
    // two spaces.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    // A missing plist element gives a null node, whose child is null too, so one check covers
    // both.
    if (!root) throw std::runtime_error("it holds no dictionary");
    return readDictionary(root, 0);
}

/// The shortest text that reads back as the same number.
template <class Number>
std::string printNumber(Number number) {
    // Room enough: an int64 takes at most 20 characters and the shortest form of a double at most
    // 24.
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, number).ptr};
}

void writeScalar(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void writeValue(pugi::xml_node parent, const Value& value) {
    if (const auto* dictionary = value.getIf<Dictionary>()) {
        const pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, entry] : *dictionary) {
            writeScalar(element, "key", key);
            writeValue(element, entry);
        }
    } else if (const auto* array = value.getIf<Array>()) {
        const pugi::xml_node element = parent.append_child("array");
        for (const Value& entry : *array) writeValue(element, entry);
    } else if (const auto* flag = value.getIf<bool>()) {
        parent.append_child(*flag ? "true" : "false");
    } else if (const auto* number = value.getIf<double>()) {
        // Prints 1000000 in full, where the shortest form of the double would be 1e+06. `asInt64`
        // stops at its limits, so 1e300 compares unequal and is written as a real.
        const bool whole = static_cast<double>(value.asInt64()) == *number;
        writeScalar(parent, whole ? "integer" : "real", whole ? printNumber(value.asInt64()) : printNumber(*number));
    } else if (const auto* point = value.getIf<Vec2>()) {
        writeScalar(parent, "string", "{" + printNumber(point->x) + "," + printNumber(point->y) + "}");
    } else {
        // A null value lands here too and is written as an empty string.
        writeScalar(parent, "string", value.asString());
    }
}

}  // namespace

std::optional<Dictionary> readPropertyList(std::string_view file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;
    try {
        return parse(*text);
    } catch (const std::runtime_error& error) {
        logError("Bad property list %s: %s", std::string(file).c_str(), error.what());
        return std::nullopt;
    }
}

std::string printPropertyList(const Dictionary& dictionary) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    writeValue(root, dictionary);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace engine
