/*
 * Builds a cJSON tree from a dictionary and prints it, or parses text and turns the tree back into
 * engine values. Writing recurses: getObjJson hands containers to the two convert methods, which
 * call it again for each member. A node belongs to whoever receives it until it is added to a
 * parent, which then frees it along with itself; strFrom owns the root.
 */
#include "shell/storage/JSONConverter.h"

#include <cjson/cJSON.h>

#include <memory>

#include "core/Json.h"
#include "core/Log.h"

namespace {

using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

}  // namespace

std::string JSONConverter::strFrom(const engine::Dictionary& dictionary) {
    const Document document(convertDictionaryToJson(dictionary), cJSON_Delete);
    // cJSON allocates the printed text, so it must go back through cJSON_free. A failed print
    // gives null, which becomes an empty string.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(document.get()), cJSON_free);
    return text ? text.get() : "";
}

std::optional<engine::Dictionary> JSONConverter::dictionaryFrom(const std::string& text) {
    // The length includes the terminating zero because the last argument makes cJSON look for it
    // after the value. That is how text trailing the object gets rejected.
    const Document document(cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, nullptr, true), cJSON_Delete);
    // Also catches a failed parse, as cJSON_IsObject is false for null.
    if (!cJSON_IsObject(document.get())) return std::nullopt;
    engine::Dictionary dictionary;
    convertJsonToDictionary(document.get(), dictionary);
    return dictionary;
}

cJSON* JSONConverter::getObjJson(const engine::Value& value) {
    if (const auto* dictionary = value.getIf<engine::Dictionary>()) return convertDictionaryToJson(*dictionary);
    if (const auto* array = value.getIf<engine::Array>()) return convertArrayToJson(*array);
    if (const auto* text = value.getIf<std::string>()) return cJSON_CreateString(text->c_str());
    if (const auto* number = value.getIf<double>()) return cJSON_CreateNumber(*number);
    if (const auto* flag = value.getIf<bool>()) return cJSON_CreateBool(*flag);
    if (value.isNull()) return cJSON_CreateNull();
    engine::log("JSONConverter encountered an unrecognized type");
    return nullptr;
}

cJSON* JSONConverter::convertDictionaryToJson(const engine::Dictionary& dictionary) {
    cJSON* object = cJSON_CreateObject();
    // cJSON declines a null member, which leaves it out.
    for (const auto& [key, value] : dictionary) cJSON_AddItemToObject(object, key.c_str(), getObjJson(value));
    return object;
}

// A left-out element leaves no gap: if the second of three has no JSON form, the third is written
// in second place.
cJSON* JSONConverter::convertArrayToJson(const engine::Array& array) {
    cJSON* elements = cJSON_CreateArray();
    for (const engine::Value& value : array) cJSON_AddItemToArray(elements, getObjJson(value));
    return elements;
}

engine::Value JSONConverter::getJsonObj(const cJSON* node) {
    return engine::valueOfJson(node);
}

// The result is moved out of the temporary value, not copied. A node that doesn't yield a
// dictionary leaves the target empty, never with its old contents.
void JSONConverter::convertJsonToDictionary(const cJSON* object, engine::Dictionary& dictionary) {
    engine::Value value = getJsonObj(object);
    auto* read = value.getIf<engine::Dictionary>();
    dictionary = read ? std::move(*read) : engine::Dictionary{};
}

void JSONConverter::convertJsonToArray(const cJSON* array, engine::Array& elements) {
    engine::Value value = getJsonObj(array);
    auto* read = value.getIf<engine::Array>();
    elements = read ? std::move(*read) : engine::Array{};
}
