/*
 * Checks how SaveData names its stored entries, turns counts into text and back, and keeps count
 * arithmetic within 64 bits. A count is stored as text in one of two forms, with six decimals or
 * as a plain integer, and either form can be read as a full value or as its integer part. Most
 * tests call the static functions directly; one sends a count through an in-memory store to show
 * what happens when the two writers take turns.
 */
#include "game/app/SaveData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/MemoryKeyValueStore.h"

namespace {

// Saved values are found by this exact text, so a change in padding would cut existing saves off
// from their entries. Two digits are a minimum, not a limit: 7 becomes 07 while 100 stays whole.
// The sound handle's key is the bare number.
TEST(SaveData, NumberedKeysUseTwoDigitsAndThreeFromOneHundredOn) {
    const std::pair<std::string, const char*> cases[] = {
        {SaveData::classCountKey(7), "class07_count"},
        {SaveData::classLevelKey(11), "class11_level"},
        {SaveData::classItemKey(1), "class01_item"},
        {SaveData::classLineCountKey(3), "class03_line_count"},
        {SaveData::boostCountKey(2), "boost02_count"},
        {SaveData::raidDatetimeKey(99), "raid_datetime_99"},
        {SaveData::raidDatetimeKey(100), "raid_datetime_100"},
        {SaveData::raidLostCountKey(100), "raid_lost_count_100"},
        {SaveData::beatOffPatternKey(100), "beat_off_pattern_100"},
        {SaveData::raidNoticeTimeKey(3), "raid_notice_time_03"},
        {SaveData::soundHandleKey(25), "25"},
        {SaveData::upItemName(4), "upitem04"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

// The integer part is cut towards zero, so 123.999999 gives 123 and -5.5 gives -5. Empty or
// non-numeric text reads as 0. Text beyond 64 bits keeps its size as a double but stops at the
// nearest limit as an integer.
TEST(SaveData, ReadsBothCountFormsAsFullValueAndAsIntegerPart) {
    struct Case {
        const char* text;
        double value;
        int64_t integerPart;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"150", 150, 150},
        {"123.450000", 123.45, 123},
        {"123.999999", 123.999999, 123},
        {"0.000000", 0, 0},
        {"0.0", 0, 0},
        {"-5.500000", -5.5, -5},
        {"", 0, 0},
        {"abc", 0, 0},
        {"99999999999999999999", 1e20, INT64_MAX},
        {"100000000000000000000.000000", 1e20, INT64_MAX},
        {"-99999999999999999999", -1e20, INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(SaveData::countValue(c.text), c.value);
        EXPECT_EQ(SaveData::countIntegerPart(c.text), c.integerPart);
    }
}

// No double equals 9223372036854775807, so the text for the upper limit cannot come from printing
// a clamped double.
TEST(SaveData, WritesSixDecimalTextAndIntegerText) {
    // Beyond the 64-bit limits a count is written as the nearest limit, NaN as 0.
    const std::pair<double, const char*> decimals[] = {{123.45, "123.450000"},
                                                       {0, "0.000000"},
                                                       {-0.5, "-0.500000"},
                                                       {1e18, "1000000000000000000.000000"},
                                                       {1e20, "9223372036854775807.000000"},
                                                       {HUGE_VAL, "9223372036854775807.000000"},
                                                       {-HUGE_VAL, "-9223372036854775808.000000"},
                                                       {std::nan(""), "0.000000"}};
    for (const auto& [value, text] : decimals) EXPECT_EQ(SaveData::countTextFromDouble(value), text);

    const std::pair<int64_t, const char*> integers[] = {
        {0, "0"}, {150, "150"}, {INT64_MAX, "9223372036854775807"}, {INT64_MIN, "-9223372036854775808"}};
    for (const auto& [value, text] : integers) EXPECT_EQ(SaveData::countTextFromInteger(value), text);
}

// Both writers must give the same text for a value, so that a stored count does not depend on
// which of them wrote it.
TEST(SaveData, TheDoubleWriterPrintsWhatTheLongDoubleWriterPrints) {
    // Halfway cases at the sixth decimal, a sign on zero, the ends of the counts' range
    // (the last double below 2^63, and -2^63) and what lies beyond it.
    const double values[] = {0.0078125,
                             0.0000005,
                             2.5e-7,
                             -0.0,
                             1234.75,
                             123456789.1234565,
                             1e-320,
                             9223372036854774784.0,
                             -9223372036854775808.0,
                             9223372036854775808.0,
                             -1e300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        // Texts are compared, not numbers, so the sign of -0.0 counts and a NaN input can still
        // match.
        EXPECT_EQ(SaveData::countTextFromDouble(value), SaveData::countTextFromLongDouble(value));
    }
    // 0.0078125 is exactly 2^-7, halfway between 0.007812 and 0.007813. The fixed text also
    // catches both writers changing in the same way, which the loop above would miss.
    EXPECT_EQ(SaveData::countTextFromDouble(0.0078125), "0.007812") << "a tie rounds to the even digit";
}

TEST(SaveData, AnIntegerWriterAfterADecimalWriterDropsTheFraction) {
    eng::MemoryKeyValueStore store;
    // A count that was never written reads as 0.
    EXPECT_EQ(SaveData::getCountValue(store, SaveData::kCurrentCount), 0);

    SaveData::setCountFromDouble(store, SaveData::kCurrentCount, 123.999999);  // a growth tick
    EXPECT_EQ(store.getStringForKey(SaveData::kCurrentCount), "123.999999");
    EXPECT_EQ(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount), 123);  // shown
    EXPECT_DOUBLE_EQ(SaveData::getCountValue(store, SaveData::kCurrentCount), 123.999999);  // spent

    // The sum starts from the integer part, 123 + 150 = 273, so the .999999 is lost at this point,
    // before anything is written.
    const int64_t tapped = SaveData::getCountIntegerPart(store, SaveData::kCurrentCount) + 150;  // a door tap
    SaveData::setCountFromInteger(store, SaveData::kCurrentCount, tapped);
    EXPECT_EQ(store.getStringForKey(SaveData::kCurrentCount), "273");
}

// Overflow of signed integers is undefined in C++, so the limits have to be tested before the
// operation and not on its result.
TEST(SaveData, CountArithmeticSaturatesInsteadOfWrapping) {
    EXPECT_EQ(SaveData::saturatingAdd(INT64_MAX - 1, 5), INT64_MAX);
    EXPECT_EQ(SaveData::saturatingAdd(INT64_MIN + 1, -5), INT64_MIN);
    EXPECT_EQ(SaveData::saturatingAdd(40, 2), 42);
    EXPECT_EQ(SaveData::saturatingSubtract(INT64_MIN + 1, 5), INT64_MIN);
    // The true result is 2^63, one more than INT64_MAX. Subtracting by adding the negated value
    // would fail here, because INT64_MIN has no positive counterpart.
    EXPECT_EQ(SaveData::saturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaveData::saturatingSubtract(50, 8), 42);

    // 2^63 is the first double too large for int64_t, while -2^63 still fits exactly. Casting a
    // value outside the range, or NaN, is undefined, so these rows need an answer chosen without
    // the cast.
    const std::pair<double, int64_t> truncations[] = {
        {123.9, 123},
        {-123.9, -123},
        {9223372036854775808.0, INT64_MAX},
        {1e300, INT64_MAX},
        {-9223372036854775808.0, INT64_MIN},
        {-1e300, INT64_MIN},
        {std::numeric_limits<double>::infinity(), INT64_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : truncations) {
        SCOPED_TRACE(value);
        EXPECT_EQ(SaveData::truncateToInt64(value), expected);
    }
}

}  // namespace
