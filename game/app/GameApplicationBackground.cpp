// Going to the background: the pause handler and its notification schedule, and the
// date helpers it and the offline replay share. Notification hours and the dates of
// the raids of the time away are taken at UTC+9, whatever the device's time zone.

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameApplication.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/common/Format.h"
#include "game/common/RaidRules.h"
#include "game/common/Settings.h"
#include "game/platform/LocalNotification.h"

namespace {

constexpr int32_t kNoticeUtcOffset = 9 * 3600;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kHoursPerDay = 24;

// The daily reminder comes at this hour.
constexpr int kReminderHour = 21;
// Raid warnings are booked only for raids that come between 08:00 and 21:59.
constexpr int kFirstWarnedHour = 8;
constexpr int kLastWarnedHour = 21;
// Each raid of the time away comes at least this long after the one before.
constexpr int64_t kRaidGapSeconds = 180;

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

// Seconds since 1970 as a clock at UTC+9 shows them.
int64_t noticeClockNow() { return GameClock::now() + kNoticeUtcOffset; }

// `value` modulo `divisor`, never negative.
int64_t floorModulo(int64_t value, int64_t divisor) { return (value % divisor + divisor) % divisor; }

}  // namespace

void GameApplication::onEnterBackground() {
    eng::Director::getInstance()->stopAnimation();

    eng::KeyValueStore& kv = store();
    kv.setIntegerForKey(SaveData::kBackgroundTime, GameClock::toStored(GameClock::now()));
    kv.setIntegerForKey(SaveData::kRaidSchedule, 0);
    kv.setBoolForKey(SaveData::kRaidNow, false);
    kv.flush();
    eng::log("ローカル通知予約");

    const eng::ValueMap notice = Settings::getMap(getSettings(), "notice");
    LocalNotification::show(Settings::getString(notice, "routine_notice_text"), getHourTime(kReminderHour),
                            kLocalNoticeDailyReminder);
    if (kv.getBoolForKey(SaveData::kEnemyDelete, false)) return;
    raidNoticeSchedule(notice);
}

void GameApplication::raidNoticeSchedule(const eng::ValueMap& notice) {
    eng::KeyValueStore& kv = store();
    const int span = Settings::getInt(notice, "notice_time");
    const int fixedPart = Settings::getInt(notice, "notice_time_sum");
    // The first raid comes two intervals after the pause, every further one an
    // interval and the gap after the one before.
    int64_t arrival = RaidRules::drawDelaySeconds(span, fixedPart);
    const int raids = RaidRules::backgroundRaidCount(Settings::getInt(notice, "background-raid_count"));
    for (int raid = 1; raid <= raids; ++raid) {
        const int shields = kv.getIntegerForKey(SaveData::kDefenseCount, 0);
        arrival += RaidRules::drawDelaySeconds(span, fixedPart);
        const int32_t stored = GameClock::toStored(arrival);
        kv.setIntegerForKey(SaveData::raidNoticeTimeKey(raid), stored);
        kv.flush();
        const int hour = getDateHour(stored);
        eng::log("noticeTime:%d", stored);
        eng::log("notice hour:%d", hour);
        if (raid <= kLocalNoticeLastRaid && hour >= kFirstWarnedHour && hour <= kLastWarnedHour) {
            // A shield in stock for this raid will stop it.
            const bool stopped = shields >= raid;
            if (stopped) {
                eng::log("撃退！%d秒", stored);
            } else {
                eng::log("きゃーーー%d秒", stored);
            }
            LocalNotification::show(Settings::getString(notice, stopped ? "notice_text_item" : "notice_text"), stored,
                                    raid);
        }
        arrival += kRaidGapSeconds;
    }
}

bool GameApplication::isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::string GameApplication::getDateFormatString(int epochSeconds) {
    return Format::monthDayTime(epochSeconds, kNoticeUtcOffset);
}

int GameApplication::getDateHour(int offsetSeconds) {
    const int64_t moment = noticeClockNow() + offsetSeconds;
    return static_cast<int>(floorModulo(moment / kSecondsPerHour, kHoursPerDay));
}

int GameApplication::getHourTime(int hour) {
    const int64_t now = noticeClockNow();
    const int h = static_cast<int>(floorModulo(now / kSecondsPerHour, kHoursPerDay));
    const int m = static_cast<int>(floorModulo(now / 60, 60));
    const int s = static_cast<int>(floorModulo(now, 60));
    eng::log("現在時刻:%d:%d:%d", h, m, s);
    // Whole hours to wait before the last hour, which runs to the full `hour`; at
    // the target hour itself the next day's is meant.
    const int hours = h < hour ? hour - h - 1 : hour - h + 23;
    eng::log("通知時刻まで:%d:%d:%d", hours, 59 - m, 60 - s);
    return hours * 3600 + (59 - m) * 60 + (60 - s);
}
