#pragma once
// The persistent game state: the names of every key the game keeps in the engine's
// key-value store and in its point table, and the two text forms of the large counts.
//
// The large counts ("current_count", "total_count", "highest_count", "tap_count",
// "tap_fecundity_count", "raid_lost_*", "fecundity") are strings, because they
// outgrow 32-bit ints. They hold either integer text ("150") or six-decimal text
// ("123.450000", as "%Lf" writes it), and every reader accepts both: the full value
// as a double, or the integer part as a signed 64-bit integer (123.450000 -> 123).
// Integer arithmetic on counts saturates at the 64-bit limits instead of wrapping.

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace SaveData {

// Bool keys.
inline constexpr char kAdDelete[] = "ad_delete";
inline constexpr char kBossBattle[] = "boss_battle";
inline constexpr char kDidFinishLaunching[] = "did_finish_launching";
inline constexpr char kEnemyDelete[] = "enemy_delete";
inline constexpr char kRaidNow[] = "raid_now";
inline constexpr char kReincarnationPossible[] = "reincarnation_possible";
inline constexpr char kShowEnding[] = "show_ending";
inline constexpr char kShowPrologue[] = "show_prologue";
inline constexpr char kTabBatchHome[] = "tab_batch_home";
inline constexpr char kTabBatchClass[] = "tab_batch_class";
inline constexpr char kTabBatchShop[] = "tab_batch_shop";
inline constexpr char kTabBatchRecord[] = "tab_batch_record";
inline constexpr char kTalkBoss[] = "talk_boss";
inline constexpr char kTutorialEnd[] = "tutorial_end";
inline constexpr char kWillEnterForeground[] = "will_enter_foreground";

// Int keys. Times are seconds since 1970.
inline constexpr char kBackgroundTime[] = "background_time";
inline constexpr char kBannerHeight[] = "banner_height";
inline constexpr char kBeatOffCount[] = "beat_off_count";
inline constexpr char kBeatOffItemCount[] = "beat_off_item_count";
inline constexpr char kBoostTime[] = "boost_time";
inline constexpr char kDefenseCount[] = "defense_count";
inline constexpr char kDefenseMax[] = "defense_max";
inline constexpr char kFecundityLevel[] = "fecundity_level";
inline constexpr char kGameStartTime[] = "game_start_time";
inline constexpr char kGameMiddleTime[] = "game_middle_time";
inline constexpr char kGameJustBeforeTime[] = "game_justbefore_time";
inline constexpr char kIsBoost[] = "is_boost";
inline constexpr char kPlayBgmId[] = "play_bgm_id";
inline constexpr char kRaidAttack[] = "raid_attack";
inline constexpr char kRaidCount[] = "raid_count";
inline constexpr char kRaidSchedule[] = "raid_schedule";
inline constexpr char kRaidScheduleTime[] = "raid_schedule_time";
inline constexpr char kReincarnation[] = "reincarnation";
inline constexpr char kStatusFlag[] = "status_flag";
inline constexpr char kTutorialProgress[] = "tutorial_progress";

// String keys holding count text.
inline constexpr char kCurrentCount[] = "current_count";
inline constexpr char kFecundity[] = "fecundity";
inline constexpr char kHighestCount[] = "highest_count";
inline constexpr char kRaidLostTotalCount[] = "raid_lost_total_count";
inline constexpr char kTapCount[] = "tap_count";
inline constexpr char kTapFecundityCount[] = "tap_fecundity_count";
inline constexpr char kTotalCount[] = "total_count";

// The numbered families: two digits, three from 100 on ("class07_count", "raid_datetime_100").
std::string classCountKey(int classNumber);      // int "class%02d_count", units owned
std::string classLevelKey(int classNumber);      // int "class%02d_level", highest level released
std::string classItemKey(int classNumber);       // bool "class%02d_item", class item owned
std::string classLineCountKey(int classNumber);  // int "class%02d_line_count", units in the home panel
std::string boostCountKey(int boostNumber);      // int "boost%02d_count", boost items in stock
std::string beatOffPatternKey(int raidNumber);   // int "beat_off_pattern_%02d", how raid NN ended
std::string raidDatetimeKey(int raidNumber);     // string "raid_datetime_%02d", "MM/DD hh:mm"
std::string raidLostCountKey(int raidNumber);    // string "raid_lost_count_%02d", count text
std::string raidNoticeTimeKey(int raidNumber);   // int "raid_notice_time_%02d", seconds after going away
// int under the bare decimal text of a sound-effect id ("25"): the handle of its last instance.
std::string soundHandleKey(int soundId);

// Item names of the point table.
inline constexpr char kPointItem[] = "point";
std::string upItemName(int itemNumber);  // "upitem%02d", charge items 01..04

// What a never-written "raid_datetime_%02d" reads as.
inline constexpr char kNoRaidDatetime[] = "00/00 00:00";

// Count text. An empty or non-numeric text reads as 0. A count is written finite:
// beyond the 64-bit limits it is the nearest limit, and NaN is written as 0.
double countValue(std::string_view text);
int64_t countIntegerPart(std::string_view text);
std::string countTextFromDouble(double value);    // "%Lf": six decimals, no grouping, no exponent
std::string countTextFromLongDouble(long double value);  // the same, for sums kept exact beyond 2^53
std::string countTextFromInteger(int64_t value);  // the decimal text of the value

// The same on a key of the store; a key never written reads as "0".
double getCountValue(const eng::KeyValueStore& store, const std::string& key);
int64_t getCountIntegerPart(const eng::KeyValueStore& store, const std::string& key);
void setCountFromDouble(eng::KeyValueStore& store, const std::string& key, double value);
void setCountFromInteger(eng::KeyValueStore& store, const std::string& key, int64_t value);

// Integer count arithmetic, saturating at the 64-bit limits.
int64_t saturatingAdd(int64_t a, int64_t b);
int64_t saturatingSubtract(int64_t a, int64_t b);
// The double truncated toward zero, saturated at the 64-bit limits; NaN gives 0.
int64_t truncateToInt64(double value);
// The same at the 32-bit limits, for the settings numbers that become ints.
int32_t truncateToInt32(double value);

}  // namespace SaveData
