#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

struct cJSON;

/// Turns a dictionary into JSON text and back.
class JSONConverter {
public:
    /// Indented, as the save files hold it.
    static std::string strFrom(const engine::Dictionary& dictionary);
    /// Nothing unless the whole text is one JSON object.
    static std::optional<engine::Dictionary> dictionaryFrom(const std::string& text);

    /// Null for a value that JSON has no form for; it is logged, and its member or element is left out.
    static cJSON* getObjJson(const engine::Value& value);
    static cJSON* convertDictionaryToJson(const engine::Dictionary& dictionary);
    static cJSON* convertArrayToJson(const engine::Array& array);

    static engine::Value getJsonObj(const cJSON* node);
    // Each empties its target first.
    static void convertJsonToDictionary(const cJSON* object, engine::Dictionary& dictionary);
    static void convertJsonToArray(const cJSON* array, engine::Array& elements);
};
