/*
 * Turns JSON text into the engine's own values: cJSON parses the text into a tree, which is copied
 * node by node and then freed.
 */
#include "core/Json.h"

#include <cjson/cJSON.h>

#include <memory>

namespace engine {
namespace {

using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

}  // namespace

// cJSON limits the nesting, and with it this recursion.
Value valueOfJson(const cJSON* item) {
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item) != 0;
    if (cJSON_IsNumber(item)) return item->valuedouble;
    if (cJSON_IsString(item)) return item->valuestring;
    if (cJSON_IsArray(item)) {
        Array array;
        for (const cJSON* child = item->child; child; child = child->next) array.push_back(valueOfJson(child));
        return array;
    }
    if (!cJSON_IsObject(item)) return {};
    Dictionary dictionary;
    // A repeated key keeps its first place but takes the last value.
    for (const cJSON* child = item->child; child; child = child->next)
        dictionary.set(child->string, valueOfJson(child));
    return dictionary;
}

std::optional<Value> parseJson(const std::string& text) {
    // The size counts the closing zero byte, which cJSON must see when told to reject anything
    // after the value.
    const Document document(cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, nullptr, true), cJSON_Delete);
    if (!document) return std::nullopt;
    return valueOfJson(document.get());
}

}  // namespace engine
