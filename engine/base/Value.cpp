/*
 * Implements the conversions and the comparison of a variant-backed value. Most readers visit the
 * variant with one lambda for each convertible kind and a generic one that supplies the neutral
 * result for the rest. Numbers on their way to int pass through the two clamping helpers, and text
 * goes through the parsers of NumberText. The container readers return references, either into the
 * shared storage or to a static empty container.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <limits>

#include "engine/base/NumberText.h"

namespace eng {
namespace {

// Function-local, so that they exist even when a static initialiser elsewhere asks.
const ValueMap& emptyMap() {
    static const ValueMap map;
    return map;
}

const ValueVector& emptyVector() {
    static const ValueVector vector;
    return vector;
}

int truncateToInt(double v) {
    // NaN has to be caught first: it fails both comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Both int limits are exact as doubles, so only values strictly between them reach the cast:
    // 3e9 gives 2147483647 and -2.7 gives -2.
    if (v <= lowest) return std::numeric_limits<int>::min();
    if (v >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

int saturateToInt(int64_t v) {
    // Clamped while still 64 bits wide, so the text "3000000000" gives 2147483647 instead of a
    // wrapped number.
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Merges several lambdas into one visitor. For an exact type match the plain lambda beats the
// generic `const auto&` one, so a bool is not taken as an int, and only kinds without a lambda of
// their own fall through.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

const Value Value::Null;

Value::Value(ValueMap v) : _data(std::make_shared<const ValueMap>(std::move(v))) {}
Value::Value(ValueVector v) : _data(std::make_shared<const ValueVector>(std::move(v))) {}

int Value::asInt() const {
    return std::visit(Overloaded{
                          [](int v) { return v; },
                          [](float v) { return truncateToInt(v); },
                          [](double v) { return truncateToInt(v); },
                          [](bool v) { return v ? 1 : 0; },
                          [](const std::string& v) { return saturateToInt(parseLeadingInteger(v.c_str())); },
                          [](const auto&) { return 0; },
                      },
                      _data);
}

double Value::asDouble() const {
    return std::visit(Overloaded{
                          [](int v) { return static_cast<double>(v); },
                          [](float v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](bool v) { return v ? 1.0 : 0.0; },
                          [](const std::string& v) { return parseLeadingDouble(v.c_str()); },
                          [](const auto&) { return 0.0; },
                      },
                      _data);
}

float Value::asFloat() const {
    if (const auto* text = std::get_if<std::string>(&_data)) return parseLeadingFloat(text->c_str());
    if (const auto* v = std::get_if<float>(&_data)) return *v;
    // An int survives the trip through double unchanged and is rounded only by this cast: 16777217
    // becomes 16777216.
    return static_cast<float>(asDouble());
}

// Text is compared whole and case-sensitively, so "0.0" and "False" are true. NaN is true as well,
// since it differs from 0.
bool Value::asBool() const {
    return std::visit(Overloaded{
                          [](int v) { return v != 0; },
                          [](float v) { return v != 0; },
                          [](double v) { return v != 0; },
                          [](bool v) { return v; },
                          [](const std::string& v) { return !(v.empty() || v == "0" || v == "false"); },
                          [](const auto&) { return false; },
                      },
                      _data);
}

std::string Value::asString() const {
    return std::visit(Overloaded{
                          [](int v) { return std::to_string(v); },
                          [](float v) { return formatShortest(v); },
                          [](double v) { return formatShortest(v); },
                          [](bool v) { return std::string(v ? "true" : "false"); },
                          [](const std::string& v) { return v; },
                          [](const auto&) { return std::string(); },
                      },
                      _data);
}

// The reference is valid only while some Value still holds this map, so don't keep one taken from
// a temporary.
const ValueMap& Value::asValueMap() const {
    const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&_data);
    return map ? **map : emptyMap();
}

const ValueVector& Value::asValueVector() const {
    const auto* vector = std::get_if<std::shared_ptr<const ValueVector>>(&_data);
    return vector ? **vector : emptyVector();
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for the comparison: Value(1) and Value(1.0) differ.
    if (_data.index() != other._data.index()) return false;
    switch (getType()) {
    // Comparing the variants directly would compare the shared pointers by address, and two equal
    // maps built separately would count as different.
    case Type::Map: return asValueMap() == other.asValueMap();
    case Type::Vector: return asValueVector() == other.asValueVector();
    default: return _data == other._data;
    }
}

}  // namespace eng
