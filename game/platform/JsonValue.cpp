#include "game/platform/JsonValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

JsonValue JsonValue::parse(const std::string& text, std::string* error) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                    nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, limitDepth, false));
    if (document->is_discarded() || tooDeep) {
        if (error) *error = tooDeep ? "nested too deeply" : "not JSON";
        return {};
    }
    const nlohmann::json* root = document.get();
    return JsonValue(std::move(document), root);
}

bool JsonValue::isNull() const { return _node == nullptr || _node->is_null(); }
bool JsonValue::isObject() const { return _node != nullptr && _node->is_object(); }
bool JsonValue::isArray() const { return _node != nullptr && _node->is_array(); }

JsonValue JsonValue::operator[](const std::string& key) const {
    if (!isObject()) return {};
    const auto found = _node->find(key);
    if (found == _node->end()) return {};
    return JsonValue(_document, &*found);
}

JsonValue JsonValue::operator[](size_t index) const {
    if (!isArray() || index >= _node->size()) return {};
    return JsonValue(_document, &(*_node)[index]);
}

int JsonValue::intValue() const {
    if (_node == nullptr || !_node->is_number()) return 0;
    if (_node->is_number_float()) return clampToInt(_node->get<double>());
    if (_node->is_number_unsigned()) {
        const auto value = _node->get<uint64_t>();
        return value > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(value);
    }
    const auto value = _node->get<int64_t>();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

const std::string& JsonValue::stringValue() const {
    static const std::string empty;
    if (_node == nullptr || !_node->is_string()) return empty;
    return _node->get_ref<const std::string&>();
}

std::string JsonValue::dump() const {
    if (_node == nullptr) return "null";
    return _node->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
