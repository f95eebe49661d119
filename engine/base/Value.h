#pragma once
// A loosely typed value, as read from property lists and settings trees: nothing,
// an int, a float, a double, a bool, a string, a map of named values or a list of
// values. Readers convert on demand (`asInt`, `asString`, ...) and never fail: a
// conversion that has no meaning gives 0, "" or an empty container.
//
// Maps and lists are held in shared immutable storage, so copying a Value (a whole
// settings section, a scenario line) costs a reference count, not a deep copy.
// Build a container first, then wrap it in a Value.

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { None, Int, Float, Double, Bool, String, Map, Vector };

    Value() = default;
    Value(int v) : _data(v) {}
    Value(float v) : _data(v) {}
    Value(double v) : _data(v) {}
    Value(bool v) : _data(v) {}
    Value(const char* v) : _data(std::string(v ? v : "")) {}
    Value(std::string v) : _data(std::move(v)) {}
    Value(ValueMap v);
    Value(ValueVector v);

    Type getType() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return getType() == Type::None; }

    // Numbers truncate towards zero and saturate at the int range (NaN gives 0);
    // strings are parsed from their leading characters like atoi ("42abc" -> 42,
    // "abc" -> 0); bools give 1 or 0.
    int asInt() const;
    float asFloat() const;
    // Strings are parsed from their leading characters ("2.5kg" -> 2.5).
    double asDouble() const;
    // Numbers are != 0; strings are false for "", "0" and "false"; nothing, maps
    // and lists are false.
    bool asBool() const;
    // Ints as "%d", floats and doubles as the shortest text that reads back to the
    // same number, bools as "true"/"false", strings unchanged; "" otherwise.
    std::string asString() const;
    // The map or list held; an empty one for any other kind.
    const ValueMap& asValueMap() const;
    const ValueVector& asValueVector() const;

    // Same kind and same contents (maps and lists compared deeply).
    bool operator==(const Value& other) const;

    static const Value Null;

private:
    // The alternatives are in the order of `Type`.
    std::variant<std::monostate, int, float, double, bool, std::string, std::shared_ptr<const ValueMap>,
                 std::shared_ptr<const ValueVector>>
        _data;
};

}  // namespace eng
