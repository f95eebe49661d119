/*
 * Checks which texts the JSON parser accepts, including its nesting limit, and that reading a
 * parsed document with a wrong type, key or index yields a harmless default instead of failing.
 */
#include "game/platform/JsonValue.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

// Wraps a 1 in `depth` lists: nested(2) is "[[1]]".
std::string nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(JsonValue, RefusesWhatIsNoJsonOrNestsTooDeeply) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": 1})", true}, {" [1, 2] ", true}, {"7", true}, {"null", true},
        {"", false}, {"{", false}, {R"({"a": 1} x)", false}, {"{'a': 1}", false},
        {nested(JsonValue::kMaxDepth), true}, {nested(JsonValue::kMaxDepth + 1), false}, {nested(100000), false},
    };
    for (const auto& [text, parses] : cases) {
        // Cut to 30 characters, as the deepest text is 200001 long.
        SCOPED_TRACE(text.substr(0, 30));
        std::string error;
        const JsonValue value = JsonValue::parse(text, &error);
        // The text "null" parses to a null value, just as a failed parse does, so it is let
        // through here and the error text decides.
        EXPECT_EQ(!value.isNull() || text == "null", parses);
        EXPECT_EQ(error.empty(), parses);
    }
}

TEST(JsonValue, WhatTheDocumentDoesNotHoldReadsAsNullZeroOrEmptyText) {
    const JsonValue doc = JsonValue::parse(
        R"({"n": 42.9, "big": 1e30, "neg": -99999999999, "s": "text", "t": true, "list": [1, "two"], "obj": {}})");
    EXPECT_EQ(doc["n"].intValue(), 42);
    // Fractions are cut off, and numbers beyond int stop at its limits.
    EXPECT_EQ(doc["big"].intValue(), INT_MAX);
    EXPECT_EQ(doc["neg"].intValue(), INT_MIN);
    EXPECT_EQ(doc["s"].intValue(), 0);
    EXPECT_EQ(doc["t"].intValue(), 0);
    EXPECT_EQ(doc["s"].stringValue(), "text");
    EXPECT_EQ(doc["n"].stringValue(), "");
    EXPECT_TRUE(doc["missing"].isNull());
    EXPECT_TRUE(doc["list"][2].isNull());
    EXPECT_EQ(doc["list"][1].stringValue(), "two");
    EXPECT_TRUE(doc["list"]["key"].isNull());
    EXPECT_TRUE(doc["s"][0].isNull());
    // A null result can be indexed again, so a long path needs no check at each level.
    EXPECT_TRUE(doc["missing"]["deeper"][3].isNull());
    EXPECT_EQ(doc["list"].dump(), R"([1,"two"])");
    EXPECT_EQ(doc["missing"].dump(), "null");
}

}  // namespace
