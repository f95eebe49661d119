/*
 * Classifies settings values and turns them into the forms the checks work with. Types are matched
 * strictly by kind, while numbers may also come from strings of digits, for which integerText is
 * the shared gate: it decides both whether a value counts as int_text and whether numberAt reads
 * it.
 */
#include "tools/validator/SettingsAccess.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "game/common/Settings.h"

namespace validator {

namespace {

std::optional<int64_t> integerText(const std::string& text) {
    // Nineteen digits are enough for the largest 64-bit value, 9223372036854775807, and even
    // nineteen nines fit an unsigned 64-bit integer, so strtoull cannot overflow. Signs, blanks
    // and points are refused, and leading zeros count towards the length.
    if (text.empty() || text.size() > 19 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > static_cast<unsigned long long>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(value);
}

}  // namespace

std::string describeKind(const eng::Value& value) {
    switch (value.getType()) {
        case eng::Value::Type::None: return "nothing";
        case eng::Value::Type::Int: return "an integer";
        case eng::Value::Type::Float:
        case eng::Value::Type::Double: return "a real";
        case eng::Value::Type::Bool: return "a boolean";
        case eng::Value::Type::String: return "a string";
        case eng::Value::Type::Map: return "a dictionary";
        case eng::Value::Type::Vector: return "a list";
    }
    // Reached just for a value outside the listed kinds; with no default label, a compiler can
    // warn when a kind is added.
    return "a value";
}

std::string describeSettingType(const std::string& type) {
    if (type == "string") return "a string";
    if (type == "int") return "an integer";
    if (type == "real") return "a real";
    if (type == "dict") return "a dictionary";
    if (type == "int_text") return "a string of decimal digits that fits in 64 bits";
    // An unknown type name is shown as it stands. hasSettingType is false for it, so a misspelt
    // table entry appears as a problem.
    return type;
}

bool hasSettingType(const eng::Value& value, const std::string& type) {
    const eng::Value::Type kind = value.getType();
    if (type == "string") return kind == eng::Value::Type::String;
    if (type == "int") return kind == eng::Value::Type::Int;
    // An integer does not pass as a real, even though numberAt reads both.
    if (type == "real") return kind == eng::Value::Type::Double || kind == eng::Value::Type::Float;
    if (type == "dict") return kind == eng::Value::Type::Map;
    if (type == "int_text") return kind == eng::Value::Type::String && integerText(value.asString()).has_value();
    return false;
}

// An absent path and an empty string give the same result.
std::string textAt(const eng::ValueMap& tree, const std::string& path) {
    const eng::Value* value = Settings::find(tree, path);
    return value ? value->asString() : "";
}

std::optional<double> numberAt(const eng::ValueMap& tree, const std::string& path) {
    const eng::Value* value = Settings::find(tree, path);
    if (!value) return std::nullopt;
    switch (value->getType()) {
        case eng::Value::Type::Int:
        case eng::Value::Type::Float:
        case eng::Value::Type::Double: return value->asDouble();
        case eng::Value::Type::String:
            // "1200" gives 1200, while "12.5" and "-5" give nothing. Values above 2^53 may be
            // rounded when they become a double.
            if (integerText(value->asString())) return static_cast<double>(Settings::getInt64(tree, path));
            return std::nullopt;
        default: return std::nullopt;
    }
}

double numberOr(const eng::ValueMap& tree, const std::string& path, double fallback) {
    return numberAt(tree, path).value_or(fallback);
}

// Absent paths are left out, so the result can be shorter than the expansion, and a path that two
// patterns share appears twice. The pointers refer to values in the tree, which must outlive them
// unchanged.
std::vector<std::pair<std::string, const eng::Value*>> valuesAt(const eng::ValueMap& tree, const SettingsTables& tables,
                                                                const std::vector<std::string>& patterns) {
    std::vector<std::pair<std::string, const eng::Value*>> values;
    for (const std::string& pattern : patterns) {
        for (const std::string& path : tables.expand(pattern)) {
            if (const eng::Value* value = Settings::find(tree, path)) values.emplace_back(path, value);
        }
    }
    return values;
}

}  // namespace validator
