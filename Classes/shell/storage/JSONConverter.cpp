#include "shell/storage/JSONConverter.h"

#include "core/Json.h"

std::string JSONConverter::strFrom(const engine::Dictionary& dictionary) {
    return engine::printJson(dictionary);
}

std::optional<engine::Dictionary> JSONConverter::dictionaryFrom(const std::string& text) {
    std::optional<engine::Value> value = engine::parseJson(text);
    auto* dictionary = value ? value->getIf<engine::Dictionary>() : nullptr;
    if (!dictionary) return std::nullopt;
    return std::move(*dictionary);
}
