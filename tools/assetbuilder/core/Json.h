#pragma once

#include <memory>

#include "assetbuilder/core/Files.h"

struct cJSON;

namespace assets {

/// A value of a JSON source file. Asking for the wrong kind throws an error that names the file and the key.
class Json {
public:
    static Json load(const Path& file);

    /// False for a key or an index that is not there.
    explicit operator bool() const { return node_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;

    Json operator[](const std::string& key) const;
    Json operator[](int index) const;

    /// The elements of an array or the members of an object, in the file's order; none for an absent value.
    std::vector<Json> items() const;
    /// A member's name in its object.
    std::string key() const;

    double number() const;
    double number(double fallback) const { return node_ ? number() : fallback; }
    std::string string() const;
    std::string string(const std::string& fallback) const { return node_ ? string() : fallback; }
    /// False when absent.
    bool flag() const;

    /// The value as compact JSON text.
    std::string text() const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const cJSON* node, std::string place);
    Json child(const cJSON* node, const std::string& name) const;

    std::shared_ptr<const Document> document_;
    const cJSON* node_;
    std::string place_;
};

}  // namespace assets
