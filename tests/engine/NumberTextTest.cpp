/*
 * Checks the conversions between numbers and text. The parsers read a number at the start of a
 * string and ignore what follows, giving 0 if there is none. The formatters are compared with
 * fixed texts, by reading the text back, or with snprintf.
 */
#include "engine/base/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(NumberText, ParsesTheLeadingIntegerAndSaturates) {
    struct Case {
        const char* text;
        int64_t value;
        size_t used;  // characters taken, white space and sign included
    };
    // If no digit follows the sign directly, nothing is taken, not even the sign or white space.
    // An overflowing number is clamped, but its digits are still used up: 23 of them in the
    // longest case.
    const Case cases[] = {
        {"123", 123, 3},
        {"123.450000", 123, 3},
        {"  -42x", -42, 5},
        {"+7", 7, 2},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"- 5", 0, 0},
        {"9223372036854775807", INT64_MAX, 19},
        {"9223372036854775808", INT64_MAX, 19},
        {"99999999999999999999999", INT64_MAX, 23},
        {"-9223372036854775808", INT64_MIN, 20},
        {"-9223372036854775809", INT64_MIN, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = nullptr;
        EXPECT_EQ(eng::parseLeadingInteger(c.text, &end), c.value);
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.used);
    }
}

TEST(NumberText, ParsesTheLeadingFloatingPointNumber) {
    const std::pair<const char*, double> cases[] = {
        {"2.5", 2.5},   {" -0.125e1kg", -1.25}, {"123.999999", 123.999999}, {"x", 0},
        {"", 0},        {"1e400", HUGE_VAL},    {".5", 0.5},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(eng::parseLeadingDouble(text), value);
        EXPECT_EQ(eng::parseLeadingFloat(text), static_cast<float>(value));
    }
}

TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"}, {100.0, "100"}, {-2.5, "-2.5"}, {1e20, "1e+20"}, {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(eng::formatShortest(value), text);
        EXPECT_EQ(eng::parseLeadingDouble(text), value);
    }
    // Needs the float's own precision: widened to double, 0.1f would need many more digits to read
    // back.
    EXPECT_EQ(eng::formatShortest(0.1f), "0.1");
    EXPECT_EQ(eng::formatShortest(16777216.0f), "16777216");
}

TEST(NumberText, FormatsTwoDigitsAsPrintfDoes) {
    // The sign counts towards the width of two, so 7 gives "07" but -1 stays "-1", and longer
    // numbers are not cut.
    const int values[] = {0, 7, 9, 10, 99, 100, 12345, -1, -9, -10, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max()};
    for (const int value : values) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d", value);
        EXPECT_EQ(eng::formatTwoDigits(value), expected) << value;
    }
}

}  // namespace
