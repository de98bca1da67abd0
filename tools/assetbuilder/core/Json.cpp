/*
 * Wraps a cJSON tree in small values that each hold a node, its dotted place in the file and a
 * share of the document, which keeps the tree alive for as long as one of them exists. Looking up
 * something absent gives a value with a null node, so lookups can be chained; the error comes only
 * when a required value is read, and names the full place.
 */
#include "assetbuilder/core/Json.h"

#include <cjson/cJSON.h>

#include <algorithm>

namespace assets {

struct Json::Document {
    Path file;
    std::shared_ptr<cJSON> root;
};

Json::Json(std::shared_ptr<const Document> document, const cJSON* node, std::string place)
    : document_(std::move(document)), node_(node), place_(std::move(place)) {}

Json Json::load(const Path& file) {
    const std::string text = readFile(file);
    const char* end = text.c_str();
    // The last argument rejects anything but blanks after the value. On failure `end` points at
    // the error, and the newlines before it give the line.
    const std::shared_ptr<cJSON> root(cJSON_ParseWithOpts(text.c_str(), &end, true), cJSON_Delete);
    if (!root) {
        throw SourceError(file, "malformed JSON on line " + std::to_string(1 + std::count(text.c_str(), end, '\n')));
    }
    return {std::make_shared<Document>(Document{file, root}), root.get(), ""};
}

bool Json::isNull() const {
    return cJSON_IsNull(node_);
}
bool Json::isBool() const {
    return cJSON_IsBool(node_);
}
bool Json::isNumber() const {
    return cJSON_IsNumber(node_);
}
bool Json::isString() const {
    return cJSON_IsString(node_);
}
bool Json::isArray() const {
    return cJSON_IsArray(node_);
}

// Key "rotate" below "arm" becomes "arm.rotate"; the root's empty place adds no dot.
Json Json::child(const cJSON* node, const std::string& name) const {
    return {document_, node, place_.empty() ? name : place_ + "." + name};
}

Json Json::operator[](const std::string& key) const {
    // The plain cJSON lookup would ignore case.
    return child(cJSON_GetObjectItemCaseSensitive(node_, key.c_str()), key);
}

Json Json::operator[](int index) const {
    return child(cJSON_GetArrayItem(node_, index), std::to_string(index));
}

std::vector<Json> Json::items() const {
    if (node_ && !isArray() && !cJSON_IsObject(node_)) fail("must be an array or an object");
    std::vector<Json> items;
    for (const cJSON* item = node_ ? node_->child : nullptr; item; item = item->next) {
        // Array elements have no name in cJSON, so their index takes its place.
        items.push_back(child(item, item->string ? item->string : std::to_string(items.size())));
    }
    return items;
}

std::string Json::key() const {
    if (!node_ || !node_->string) fail("must be a member of an object");
    return node_->string;
}

double Json::number() const {
    if (!isNumber()) fail("must be a number");
    return node_->valuedouble;
}

std::string Json::string() const {
    if (!isString()) fail("must be a text");
    return node_->valuestring;
}

bool Json::flag() const {
    // Absent counts as false, but a value of another kind, null included, is an error.
    if (node_ && !isBool()) fail("must be true or false");
    return cJSON_IsTrue(node_);
}

std::string Json::text() const {
    // cJSON allocates the text, so it must go back through cJSON_free.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(node_), cJSON_free);
    return text ? text.get() : "";
}

void Json::fail(const std::string& reason) const {
    throw SourceError(document_->file, place_.empty() ? reason : '"' + place_ + "\" " + reason);
}

}  // namespace assets
