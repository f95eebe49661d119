#include "game/app/SaveData.h"

#include <algorithm>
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

std::string classCountKey(int classNumber) { return eng::formatString("class%02d_count", classNumber); }
std::string classLevelKey(int classNumber) { return eng::formatString("class%02d_level", classNumber); }
std::string classItemKey(int classNumber) { return eng::formatString("class%02d_item", classNumber); }
std::string classLineCountKey(int classNumber) { return eng::formatString("class%02d_line_count", classNumber); }
std::string boostCountKey(int boostNumber) { return eng::formatString("boost%02d_count", boostNumber); }
std::string beatOffPatternKey(int raidNumber) { return eng::formatString("beat_off_pattern_%02d", raidNumber); }
std::string raidDatetimeKey(int raidNumber) { return eng::formatString("raid_datetime_%02d", raidNumber); }
std::string raidLostCountKey(int raidNumber) { return eng::formatString("raid_lost_count_%02d", raidNumber); }
std::string raidNoticeTimeKey(int raidNumber) { return eng::formatString("raid_notice_time_%02d", raidNumber); }
std::string soundHandleKey(int soundId) { return std::to_string(soundId); }
std::string upItemName(int itemNumber) { return eng::formatString("upitem%02d", itemNumber); }

double countValue(std::string_view text) { return eng::parseLeadingDouble(std::string(text).c_str()); }

int64_t countIntegerPart(std::string_view text) { return eng::parseLeadingInteger(std::string(text).c_str()); }

std::string countTextFromDouble(double value) { return countTextFromLongDouble(value); }

std::string countTextFromLongDouble(long double value) {
    if (std::isnan(value)) value = 0;
    value = std::clamp<long double>(value, kLowest, kHighest);
    return eng::formatString("%Lf", value);
}

std::string countTextFromInteger(int64_t value) { return std::to_string(value); }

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
    return b > 0 ? kHighest : kLowest;
}

int64_t saturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? kHighest : kLowest;
}

int64_t truncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    if (value >= kTwoToThe63) return kHighest;
    if (value < -kTwoToThe63) return kLowest;
    return static_cast<int64_t>(value);
}

int32_t truncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest32 = std::numeric_limits<int32_t>::min();
    constexpr double kHighest32 = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, kLowest32, kHighest32));
}

}  // namespace SaveData
