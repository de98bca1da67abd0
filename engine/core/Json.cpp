#include "core/Json.h"

#include <cjson/cJSON.h>

#include <memory>

#include "core/Log.h"

namespace engine {
namespace {

using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// cJSON limits the nesting, and with it this recursion.
Value toValue(const cJSON* item) {
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item) != 0;
    if (cJSON_IsNumber(item)) return item->valuedouble;
    if (cJSON_IsString(item)) return item->valuestring;
    if (cJSON_IsArray(item)) {
        Array array;
        for (const cJSON* child = item->child; child; child = child->next) array.push_back(toValue(child));
        return array;
    }
    if (!cJSON_IsObject(item)) return {};
    Dictionary dictionary;
    for (const cJSON* child = item->child; child; child = child->next) dictionary.set(child->string, toValue(child));
    return dictionary;
}

/// Null for a value without a JSON form, which cJSON then declines to add.
cJSON* toItem(const Value& value) {
    if (value.isNull()) return cJSON_CreateNull();
    if (const auto* flag = value.getIf<bool>()) return cJSON_CreateBool(*flag);
    if (const auto* number = value.getIf<double>()) return cJSON_CreateNumber(*number);
    if (const auto* text = value.getIf<std::string>()) return cJSON_CreateString(text->c_str());
    if (const auto* array = value.getIf<Array>()) {
        cJSON* item = cJSON_CreateArray();
        for (const Value& element : *array) cJSON_AddItemToArray(item, toItem(element));
        return item;
    }
    if (const auto* dictionary = value.getIf<Dictionary>()) {
        cJSON* item = cJSON_CreateObject();
        for (const auto& [key, element] : *dictionary) cJSON_AddItemToObject(item, key.c_str(), toItem(element));
        return item;
    }
    log("JSONConverter encountered an unrecognized type");
    return nullptr;
}

}  // namespace

std::optional<Value> parseJson(const std::string& text) {
    const Document document(cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, nullptr, true), cJSON_Delete);
    if (!document) return std::nullopt;
    return toValue(document.get());
}

std::string printJson(const Value& value) {
    const Document document(toItem(value), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(document.get()), cJSON_free);
    return text ? text.get() : "";
}

}  // namespace engine
