#pragma once
// A read-only view of a parsed JSON document, with forgiving accessors: asking for
// something the document does not hold never fails, it gives null, 0 or "".
//
//   - a key of a non-object, a missing key, an index of a non-array or past its end
//     give null;
//   - `intValue` of anything but a number is 0 (a number is truncated toward zero
//     and saturated at the int range);
//   - `stringValue` of anything but a string is "".
//
// Copies share the document.

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class JsonValue {
public:
    // Documents nested deeper than this are refused.
    static constexpr int kMaxDepth = 200;

    // Null.
    JsonValue() = default;

    // The document in `text`; null when it is no JSON (a syntax error, trailing
    // text, nesting deeper than kMaxDepth), with the reason in `error` when given.
    static JsonValue parse(const std::string& text, std::string* error = nullptr);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;

    JsonValue operator[](const std::string& key) const;
    JsonValue operator[](size_t index) const;

    int intValue() const;
    const std::string& stringValue() const;

    // Compact JSON text of the value ("null" for null); bytes that are no UTF-8
    // come out as U+FFFD.
    std::string dump() const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node)
        : _document(std::move(document)), _node(node) {}

    std::shared_ptr<const nlohmann::json> _document;
    const nlohmann::json* _node = nullptr;  // inside _document; null for a null value
};
