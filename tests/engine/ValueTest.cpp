/*
 * Checks a variant value that holds nothing, a number, a bool, a string, a map or a vector. One
 * table runs values through each scalar conversion, which never fails but falls back to zero,
 * false or empty text. Further tests cover the reported kind, reading containers, storage shared
 * between copies, and equality. Conversions are lenient about the kind while equality is strict,
 * so two values may convert alike and still differ.
 */
#include "engine/base/Value.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// One value with the result expected from each conversion, so a row shows where the conversions of
// the same value disagree.
struct Conversion {
    const char* name;
    Value value;
    int asInt;
    float asFloat;
    double asDouble;
    bool asBool;
    const char* asString;
};

// Integers are cut towards zero and held at INT_MIN or INT_MAX when out of range. Strings are read
// up to the first character that does not fit, so "1e3" is 1 as an int, where reading stops at the
// "e", but 1000 as a float. As a bool a string is false when it is empty, "0" or "false"; "0.0"
// and "abc" are true although both are 0 as numbers.
const Conversion kConversions[] = {
    {"none", Value(), 0, 0, 0, false, ""},
    {"int", Value(42), 42, 42, 42, true, "42"},
    {"negative int", Value(-7), -7, -7, -7, true, "-7"},
    {"int zero", Value(0), 0, 0, 0, false, "0"},
    {"float", Value(2.5f), 2, 2.5f, 2.5, true, "2.5"},
    {"float shortest text", Value(0.1f), 0, 0.1f, static_cast<double>(0.1f), true, "0.1"},
    {"double truncates", Value(3.99), 3, 3.99f, 3.99, true, "3.99"},
    {"negative double truncates towards zero", Value(-3.99), -3, -3.99f, -3.99, true, "-3.99"},
    {"double shortest round trip", Value(0.1 + 0.2), 0, 0.3f, 0.1 + 0.2, true, "0.30000000000000004"},
    {"whole double", Value(100.0), 100, 100, 100, true, "100"},
    {"double above int range saturates", Value(1e20), INT_MAX, 1e20f, 1e20, true, "1e+20"},
    {"double below int range saturates", Value(-1e20), INT_MIN, -1e20f, -1e20, true, "-1e+20"},
    {"double zero", Value(0.0), 0, 0, 0, false, "0"},
    {"true", Value(true), 1, 1, 1, true, "true"},
    {"false", Value(false), 0, 0, 0, false, "false"},
    {"string with a number first", Value("42abc"), 42, 42, 42, true, "42abc"},
    {"string with space, sign and fraction", Value("  -12.75kg"), -12, -12.75f, -12.75, true, "  -12.75kg"},
    {"string with a plus sign", Value("+7"), 7, 7, 7, true, "+7"},
    {"string exponent", Value("1e3"), 1, 1000, 1000, true, "1e3"},
    {"string beyond int range saturates", Value("99999999999"), INT_MAX, 99999999999.0f, 99999999999.0, true,
     "99999999999"},
    {"string without a number", Value("abc"), 0, 0, 0, true, "abc"},
    {"empty string", Value(""), 0, 0, 0, false, ""},
    {"string zero", Value("0"), 0, 0, 0, false, "0"},
    {"string false", Value("false"), 0, 0, 0, false, "false"},
    {"string true", Value("true"), 0, 0, 0, true, "true"},
    {"string zero point zero", Value("0.0"), 0, 0, 0, true, "0.0"},
    {"std::string", Value(std::string("日本語")), 0, 0, 0, true, "日本語"},
    {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0, 0, false, ""},
    {"vector", Value(ValueVector{Value(1)}), 0, 0, 0, false, ""},
};

TEST(Value, ConvertsEveryKind) {
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // Compares within a few units in the last place, as 0.1 + 0.2 narrowed to float need not
        // match 0.3f bit for bit.
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, NanIsZeroAsIntAndNonZeroAsBool) {
    const Value nan(std::numeric_limits<double>::quiet_NaN());
    // Converting NaN to int with a plain cast is undefined in C++, so zero has to be chosen
    // explicitly.
    EXPECT_EQ(nan.asInt(), 0);
    EXPECT_TRUE(nan.asBool());
    // NaN is not equal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(nan.asDouble()));
}

TEST(Value, ReportsItsKind) {
    const std::pair<Value, Value::Type> cases[] = {
        {Value(), Value::Type::None},          {Value(1), Value::Type::Int},
        {Value(1.0f), Value::Type::Float},     {Value(1.0), Value::Type::Double},
        {Value(true), Value::Type::Bool},      {Value("x"), Value::Type::String},
        {Value(ValueMap{}), Value::Type::Map}, {Value(ValueVector{}), Value::Type::Vector},
    };
    for (const auto& [value, type] : cases) {
        EXPECT_EQ(value.getType(), type);
        // An empty map, an empty vector and the like are not null; the kind None alone is.
        EXPECT_EQ(value.isNull(), type == Value::Type::None);
    }
    EXPECT_TRUE(Value::Null.isNull());
}

TEST(Value, ContainersReadBackAndOtherKindsGiveEmptyOnes) {
    const Value section(ValueMap{{"price", Value("1200")}, {"levels", Value(ValueVector{Value(1), Value(2)})}});
    EXPECT_EQ(section.asValueMap().at("price").asString(), "1200");
    EXPECT_EQ(section.asValueMap().at("levels").asValueVector().size(), 2u);
    // Asking a map for its vector gives an empty vector instead of an error, so callers can loop
    // over the result without checking the kind first.
    EXPECT_TRUE(section.asValueVector().empty());

    for (const Value& other : {Value(), Value(5), Value("dict"), Value(true)}) {
        EXPECT_TRUE(other.asValueMap().empty());
        EXPECT_TRUE(other.asValueVector().empty());
    }
    // The leniency ends at the container: a missing key in the returned map throws as in the
    // standard library.
    EXPECT_THROW(section.asValueMap().at("missing"), std::out_of_range);
}

TEST(Value, CopiesShareContainerStorage) {
    ValueMap lines;
    for (int i = 0; i < 100; ++i) lines[std::to_string(i)] = Value("line " + std::to_string(i));
    const Value script(std::move(lines));
    const Value copy = script;  // NOLINT(performance-unnecessary-copy-initialization)
    // Equal addresses prove that the copy refers to the same map. Comparing contents would also
    // pass if all 100 entries had been copied.
    EXPECT_EQ(&copy.asValueMap(), &script.asValueMap());

    const Value list(ValueVector{Value(1)});
    const Value listCopy = list;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(&listCopy.asValueVector(), &list.asValueVector());
}

TEST(Value, EqualityComparesKindAndContentsDeeply) {
    // Each call builds new containers, so two equal trees share no storage and comparing them has
    // to go down to the leaves.
    const auto tree = [](int leaf) {
        return Value(ValueMap{{"a", Value(ValueVector{Value(leaf), Value("x")})}, {"b", Value(true)}});
    };
    EXPECT_EQ(tree(1), tree(1));
    EXPECT_NE(tree(1), tree(2));
    // The kind is compared before any conversion could make the two alike: both are 1 as an int.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value("x"), Value(std::string("x")));
    EXPECT_EQ(Value(), Value::Null);
    // Both are empty, so the kind is all that tells them apart.
    EXPECT_NE(Value(ValueMap{}), Value(ValueVector{}));
}

}  // namespace
