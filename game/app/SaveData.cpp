/*
 * Builds the store's numbered keys and converts counts between numbers and the text the store
 * keeps them as. Reads parse that text as a double or as an integer part, and writes format it
 * again, saturating doubles to the signed 64-bit range. The add, subtract and truncate helpers
 * work on plain numbers and never touch the store.
 */
#include "game/app/SaveData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/platform/KeyValueStore.h"

namespace SaveData {
namespace {

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

}  // namespace

// These spellings are part of the save format: changing one would leave values already stored
// under the old key unread.
std::string classCountKey(int classNumber) { return "class" + eng::formatTwoDigits(classNumber) + "_count"; }
std::string classLevelKey(int classNumber) { return "class" + eng::formatTwoDigits(classNumber) + "_level"; }
std::string classItemKey(int classNumber) { return "class" + eng::formatTwoDigits(classNumber) + "_item"; }
std::string classLineCountKey(int classNumber) { return "class" + eng::formatTwoDigits(classNumber) + "_line_count"; }
std::string boostCountKey(int boostNumber) { return "boost" + eng::formatTwoDigits(boostNumber) + "_count"; }
std::string beatOffPatternKey(int raidNumber) { return "beat_off_pattern_" + eng::formatTwoDigits(raidNumber); }
std::string raidDatetimeKey(int raidNumber) { return "raid_datetime_" + eng::formatTwoDigits(raidNumber); }
std::string raidLostCountKey(int raidNumber) { return "raid_lost_count_" + eng::formatTwoDigits(raidNumber); }
std::string raidNoticeTimeKey(int raidNumber) { return "raid_notice_time_" + eng::formatTwoDigits(raidNumber); }
std::string soundHandleKey(int soundId) { return std::to_string(soundId); }
std::string upItemName(int itemNumber) { return "upitem" + eng::formatTwoDigits(itemNumber); }

// A string_view need not end in a zero byte, so the text is copied before the C-string parser sees
// it.
double countValue(std::string_view text) { return eng::parseLeadingDouble(std::string(text).c_str()); }

int64_t countIntegerPart(std::string_view text) { return eng::parseLeadingInteger(std::string(text).c_str()); }

std::string countTextFromDouble(double value) {
    // Inside the counts' range a double widens to long double exactly, and both
    // conversions print the exact value rounded to six decimals: "%Lf"'s text without
    // printf's cost (the growth tick writes three counts twenty times a second). NaN
    // and what lies outside are left to the saturating writer.
    constexpr double kRangeEnd = 9223372036854775808.0;  // 2^63
    // The test is negated because comparisons with NaN are false, which sends NaN to the fallback
    // too.
    if (!(value >= -kRangeEnd && value < kRangeEnd)) return countTextFromLongDouble(value);
    // The longest text is a sign, 19 digits, a point and 6 decimals, 27 characters. to_chars adds
    // no terminator, so the string is built from the end pointer.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (written.ec != std::errc()) return countTextFromLongDouble(value);
    return std::string(text, written.ptr);
}

std::string countTextFromLongDouble(long double value) {
    // NaN must go first, since clamp would pass it through.
    if (std::isnan(value)) value = 0;
    value = std::clamp<long double>(value, kLowest, kHighest);
    return eng::formatString("%Lf", value);
}

std::string countTextFromInteger(int64_t value) { return std::to_string(value); }

// A key not yet stored reads as 0.
double getCountValue(const eng::KeyValueStore& store, const std::string& key) {
    return countValue(store.getStringForKey(key, "0"));
}

int64_t getCountIntegerPart(const eng::KeyValueStore& store, const std::string& key) {
    return countIntegerPart(store.getStringForKey(key, "0"));
}

void setCountFromDouble(eng::KeyValueStore& store, const std::string& key, double value) {
    store.setStringForKey(key, countTextFromDouble(value));
}

void setCountFromInteger(eng::KeyValueStore& store, const std::string& key, int64_t value) {
    store.setStringForKey(key, countTextFromInteger(value));
}

int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // An addition overflows only when both operands share a sign, so the sign of b gives the
    // direction: the highest value plus 1 stays the highest.
    return b > 0 ? kHighest : kLowest;
}

int64_t saturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b can only overflow upwards: 0 minus the lowest value gives the
    // highest.
    return b < 0 ? kHighest : kLowest;
}

int64_t truncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    if (value >= kTwoToThe63) return kHighest;
    // The comparison is strict because -2^63 itself fits; the cast below then drops the fraction
    // towards zero, so -2.7 gives -2.
    if (value < -kTwoToThe63) return kLowest;
    return static_cast<int64_t>(value);
}

int32_t truncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    // A double holds both 32-bit limits exactly, so clamping before the cast keeps the conversion
    // in range: 3e9 gives 2147483647.
    constexpr double kLowest32 = std::numeric_limits<int32_t>::min();
    constexpr double kHighest32 = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, kLowest32, kHighest32));
}

}  // namespace SaveData
