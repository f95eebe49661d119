// Going to the background: what the pause handler stores, the daily reminder and the
// raid warnings it books (in order, with their texts, delays and tags), and the date
// helpers at UTC+9 on devices in any time zone.

#include "game/app/GameApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;
using game::test::GameHarnessOptions;

// The tests run on both offsets, 14 hours apart, so a result that leaned on the device's own time
// zone would differ between them.
constexpr int32_t kJapan = 9 * 3600;
constexpr int32_t kNewYork = -5 * 3600;

// Seconds since 1970 of a moment given as a clock at UTC+9 shows it.
int64_t japanTime(std::chrono::year_month_day date, int hour, int minute, int second = 0) {
    // Takes the date as if it were UTC, then subtracts the nine hours. 09:00 on 15 January at
    // UTC+9 is therefore exactly midnight UTC of the same day.
    const int64_t midnightUtc = std::chrono::sys_seconds(std::chrono::sys_days(date)).time_since_epoch().count();
    return midnightUtc + hour * 3600 + minute * 60 + second - kJapan;
}

struct Booking {
    std::string text;
    int delaySeconds;
    int tag;
    bool operator==(const Booking&) const = default;
};

// Lets GoogleTest print a readable booking when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Booking& b) {
    return out << "{\"" << b.text << "\", " << b.delaySeconds << " s, tag " << b.tag << "}";
}

// The showLocalNotification calls so far, in order.
std::vector<Booking> bookings(GameHarness& h) {
    std::vector<Booking> booked;
    for (const eng::JavaCall& call : h.java().calls()) {
        // The game makes other Java calls too, for instance while booting; only notifications
        // count here.
        if (call.method.methodName != "showLocalNotification") continue;
        booked.push_back({std::get<std::string>(call.args.at(0)), std::get<int32_t>(call.args.at(1)),
                          std::get<int32_t>(call.args.at(2))});
    }
    return booked;
}

// Looks the text up in the loaded settings, so the tests compare against whatever wording those
// hold.
std::string noticeText(const char* key) { return Settings::getString(Settings::load(), std::string("notice/") + key); }

// The raid interval is `randomSpan` random seconds plus `fixedPart`; `raids` raids are drawn.
void setRaidNotices(GameHarness& h, int randomSpan, int fixedPart, int raids) {
    h.writeServerSettings([=](eng::ValueMap& tree) {
        // Changes a copy of the existing map and puts it back, so the notice texts that noticeText
        // reads stay in place.
        eng::ValueMap notice = tree["notice"].asValueMap();
        notice["notice_time"] = randomSpan;
        notice["notice_time_sum"] = fixedPart;
        notice["background-raid_count"] = raids;
        tree["notice"] = notice;
    });
}

// A game whose wall clock reads `pausedAt`, on a device `deviceUtcOffset` east of UTC.
GameHarnessOptions deviceAt(int64_t pausedAt, int32_t deviceUtcOffset = kJapan) {
    GameHarnessOptions options;
    options.wallClockStart = pausedAt;
    options.utcOffsetSeconds = deviceUtcOffset;
    return options;
}

// Which kind of text a booking carries.
enum class Text { Reminder, Raid, Shielded };

// Names the kind of text and not the text itself: the table below is built before any game has
// loaded its settings, so the wording is filled in when the case runs.
struct ExpectedBooking {
    Text text;
    int delaySeconds;
    int tag;
};

// One pause with its saved state and outcome. Each shield covers one raid, starting with the
// earliest: with two shields, the raids at 1200 and 1980 s get the shielded text and the one at
// 2760 s the plain one. Arrival times are stored for raids beyond the warnings as well, so five
// raids leave five times but only three warnings.
struct PauseCase {
    const char* name;
    bool tutorialEnd;
    bool raidsRemoved;
    int shields;
    int raids;
    std::vector<ExpectedBooking> booked;
    std::vector<int32_t> storedArrivals;  // "raid_notice_time_01" on
};

// Every interval is 600 s: the raids come at 1200 s, then 180 + 600 s after each other.
// The pause is at 09:00, twelve hours before the reminder.
const PauseCase kPauseCases[] = {
    {"five raids and two shields: three warnings, the first two stopped",
     true, false, 2, 5,
     {{Text::Reminder, 43200, 555}, {Text::Shielded, 1200, 1}, {Text::Shielded, 1980, 2}, {Text::Raid, 2760, 3}},
     {1200, 1980, 2760, 3540, 4320}},
    {"one raid without a shield", true, false, 0, 1, {{Text::Reminder, 43200, 555}, {Text::Raid, 1200, 1}}, {1200}},
    {"no raids drawn", true, false, 1, 0, {{Text::Reminder, 43200, 555}}, {}},
    {"raids removed: only the reminder, no raid times", true, true, 0, 5, {{Text::Reminder, 43200, 555}}, {}},
    {"during the tutorial the warnings are booked too",
     false, false, 0, 3,
     {{Text::Reminder, 43200, 555}, {Text::Raid, 1200, 1}, {Text::Raid, 1980, 2}, {Text::Raid, 2760, 3}},
     {1200, 1980, 2760}},
};

TEST(BackgroundSchedule, PauseStoresTheMomentDropsTheRaidAndBooksTheReminderThenTheWarnings) {
    using namespace std::chrono;
    const int64_t pausedAt = japanTime(2024y / January / 15, 9, 0);
    for (const PauseCase& c : kPauseCases) {
        SCOPED_TRACE(c.name);
        GameHarness h(deviceAt(pausedAt));
        h.boot();
        // A random span of 1 leaves only 0 to draw, which makes each interval exactly the fixed
        // 600 s.
        setRaidNotices(h, 1, 600, c.raids);
        eng::KeyValueStore& s = h.store();
        s.setBoolForKey(SaveData::kTutorialEnd, c.tutorialEnd);
        s.setBoolForKey(SaveData::kEnemyDelete, c.raidsRemoved);
        s.setIntegerForKey(SaveData::kDefenseCount, c.shields);
        // A raid in progress and a leftover schedule are planted here, so the checks after the
        // pause can tell a reset from a value that was never set.
        s.setBoolForKey(SaveData::kRaidNow, true);
        s.setIntegerForKey(SaveData::kRaidSchedule, 12345);
        // Drops what booting caused; the count of Java calls below must cover the pause alone.
        h.java().clearCalls();
        h.log().clear();

        h.background();

        EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
        EXPECT_EQ(s.getIntegerForKey(SaveData::kBackgroundTime, 0), pausedAt);
        // The defaults, -1 here and true on the next line, differ from the expected values, so a
        // missing key fails the check.
        EXPECT_EQ(s.getIntegerForKey(SaveData::kRaidSchedule, -1), 0);
        EXPECT_FALSE(s.getBoolForKey(SaveData::kRaidNow, true));
        EXPECT_TRUE(h.logged("ローカル通知予約"));

        // Nothing but the bookings reaches Java, in this order.
        std::vector<Booking> expected;
        for (const ExpectedBooking& b : c.booked) {
            const char* key = b.text == Text::Reminder ? "routine_notice_text"
                              : b.text == Text::Raid   ? "notice_text"
                                                       : "notice_text_item";
            expected.push_back({noticeText(key), b.delaySeconds, b.tag});
        }
        EXPECT_EQ(bookings(h), expected);
        // bookings() skips other methods, so the total is compared too: an extra Java call of
        // another kind would show up here.
        EXPECT_EQ(h.java().calls().size(), expected.size());

        std::vector<int32_t> stored;
        // Raid keys are numbered from 1 without gaps, so the first missing key ends the list.
        for (int raid = 1; s.find(SaveData::raidNoticeTimeKey(raid)); ++raid) {
            stored.push_back(s.getIntegerForKey(SaveData::raidNoticeTimeKey(raid), 0));
        }
        EXPECT_EQ(stored, c.storedArrivals);
    }
}

TEST(BackgroundSchedule, PauseLogsEachRaidTimeItsHourAndWhetherAShieldWillStopIt) {
    using namespace std::chrono;
    GameHarness h(deviceAt(japanTime(2024y / January / 15, 9, 0)));
    h.boot();
    setRaidNotices(h, 1, 600, 2);
    h.store().setIntegerForKey(SaveData::kDefenseCount, 1);
    h.background();
    // Paused at 09:00, the raids come at 09:20 and 09:33, both in hour 9. The single shield stops
    // the first, and the second gets the other message.
    for (const char* line : {"noticeTime:1200", "notice hour:9", "撃退！1200秒", "noticeTime:1980", "notice hour:9",
                             "きゃーーー1980秒"}) {
        EXPECT_TRUE(h.logged(line)) << line;
    }
}

// Counts above 999 are cut to 999, and a negative count draws no raid.
TEST(BackgroundSchedule, NoMoreRaidsAreDrawnThanTheRaidKeysThreeDigitsNumber) {
    const struct {
        int raids;
        int stored;
    } cases[] = {{std::numeric_limits<int>::max(), 999}, {1000, 999}, {999, 999}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raids);
        GameHarness h;
        h.boot();
        setRaidNotices(h, 1, 600, c.raids);
        h.background();
        const eng::KeyValueStore& s = h.store();
        // For the count of -5 this looks up key 0 and the next line key 1, and neither may exist.
        EXPECT_EQ(s.find(SaveData::raidNoticeTimeKey(c.stored)).has_value(), c.stored > 0);
        EXPECT_FALSE(s.find(SaveData::raidNoticeTimeKey(c.stored + 1)));
        // The last one too comes after the one before it.
        if (c.stored > 1) {
            EXPECT_GT(s.getIntegerForKey(SaveData::raidNoticeTimeKey(c.stored), 0),
                      s.getIntegerForKey(SaveData::raidNoticeTimeKey(c.stored - 1), 0));
        }
    }
}

// The first raid's arrival, as a clock at UTC+9 shows it, against the pause.
struct WarningHourCase {
    const char* name;
    int64_t pausedAt;
    int64_t arrival;
    bool warned;
};

// The warned hours run from 8 up to and including 21 on the UTC+9 clock, so the cases sit one
// second either side of both limits. Others cross midnight or lie more than a day ahead, where
// only the hour of arrival counts.
TEST(BackgroundSchedule, WarnsOfARaidOnlyWhenItComesBetweenEightAndTenToTenInJapanAnywhere) {
    using namespace std::chrono;
    const WarningHourCase cases[] = {
        {"07:59:59 is too early", japanTime(2024y / January / 15, 7, 0), japanTime(2024y / January / 15, 7, 59, 59),
         false},
        {"08:00:00 is warned", japanTime(2024y / January / 15, 7, 0), japanTime(2024y / January / 15, 8, 0), true},
        {"21:59:59 is warned", japanTime(2024y / January / 15, 20, 0), japanTime(2024y / January / 15, 21, 59, 59),
         true},
        {"22:00:00 is too late", japanTime(2024y / January / 15, 20, 0), japanTime(2024y / January / 15, 22, 0),
         false},
        {"after midnight, at night", japanTime(2024y / January / 15, 23, 30), japanTime(2024y / January / 16, 0, 30),
         false},
        {"after midnight, in the morning", japanTime(2024y / January / 15, 23, 30),
         japanTime(2024y / January / 16, 8, 15), true},
        {"more than a day away", japanTime(2024y / January / 15, 21, 0), japanTime(2024y / January / 16, 21, 30),
         true},
    };
    for (const int32_t device : {kJapan, kNewYork}) {
        for (const WarningHourCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", device at UTC" + std::to_string(device / 3600));
            GameHarness h(deviceAt(c.pausedAt, device));
            h.boot();
            // The interval is exactly the random part: 0, then the whole wait.
            setRaidNotices(h, 1'000'000, 0, 1);
            h.store().setIntegerForKey(SaveData::kDefenseCount, 0);
            const auto wait = static_cast<uint32_t>(c.arrival - c.pausedAt);
            // The first raid comes after two intervals, so two numbers are queued: 0 and then the
            // wait. For the 08:00:00 case, paused at 07:00, that is 0 + 3600 s.
            h.random().push(0);
            h.random().push(wait);
            h.java().clearCalls();

            h.background();

            // The arrival is stored whether or not a warning is booked for it.
            EXPECT_EQ(h.store().getIntegerForKey(SaveData::raidNoticeTimeKey(1), 0), static_cast<int32_t>(wait));
            const std::vector<Booking> booked = bookings(h);
            // The reminder is booked in each case, so a warned raid makes two bookings and an
            // unwarned one leaves one. The assertion also guards the access to booked[1].
            ASSERT_EQ(booked.size(), c.warned ? 2u : 1u);
            if (c.warned) {
                EXPECT_EQ(booked[1], (Booking{noticeText("notice_text"), static_cast<int>(wait), 1}));
            }
        }
    }
}

struct ReminderCase {
    int hour, minute, second;
    int delaySeconds;
    const char* nowLog;
    const char* waitLog;
};

TEST(BackgroundSchedule, DailyReminderIsBookedForTheNextNinePmInJapanAnywhere) {
    using namespace std::chrono;
    // At 21:10:00 the next 21:00 is 23 h 50 min away, or 85,800 s. The log writes that as
    // 23:49:60, since on a whole minute the seconds part reads 60 and the minutes one less; the
    // sum is the same. At exactly 21:00:00 the reminder goes to the next day, 86,400 s later, and
    // not to now.
    const ReminderCase cases[] = {
        {21, 10, 0, 85'800, "現在時刻:21:10:0", "通知時刻まで:23:49:60"},
        {20, 30, 15, 1'785, "現在時刻:20:30:15", "通知時刻まで:0:29:45"},
        {22, 0, 0, 82'800, "現在時刻:22:0:0", "通知時刻まで:22:59:60"},
        {20, 59, 59, 1, "現在時刻:20:59:59", "通知時刻まで:0:0:1"},
        {21, 0, 0, 86'400, "現在時刻:21:0:0", "通知時刻まで:23:59:60"},
        {0, 0, 0, 75'600, "現在時刻:0:0:0", "通知時刻まで:20:59:60"},
    };
    for (const int32_t device : {kJapan, kNewYork}) {
        for (const ReminderCase& c : cases) {
            SCOPED_TRACE(std::string(c.nowLog) + ", device at UTC" + std::to_string(device / 3600));
            GameHarness h(deviceAt(japanTime(2024y / March / 3, c.hour, c.minute, c.second), device));
            h.boot();
            h.java().clearCalls();
            h.background();
            const std::vector<Booking> booked = bookings(h);
            ASSERT_FALSE(booked.empty());
            // Only the first booking is compared, because raid warnings may follow the reminder.
            EXPECT_EQ(booked[0], (Booking{noticeText("routine_notice_text"), c.delaySeconds, 555}));
            EXPECT_TRUE(h.logged(c.nowLog));
            EXPECT_TRUE(h.logged(c.waitLog));
        }
    }
}

TEST(BackgroundSchedule, DateTextAndLeapYearsFollowTheGregorianCalendarAtUtcPlusNine) {
    using namespace std::chrono;
    struct DateCase {
        int64_t moment;
        const char* text;
    };
    // Moment 0 reads 09:00 because of the nine hours. Seconds are dropped and not rounded, so
    // 23:59:59 stays 23:59. One second before 1 March is 28 February in 2023, while 2016 and 2000
    // have a 29th.
    const DateCase dates[] = {
        {0, "01/01 09:00"},
        {japanTime(2016y / January / 1, 0, 0), "01/01 00:00"},
        {japanTime(2016y / December / 31, 23, 59), "12/31 23:59"},
        {japanTime(2016y / December / 31, 23, 59, 59), "12/31 23:59"},
        {japanTime(2016y / February / 29, 12, 34), "02/29 12:34"},
        {japanTime(2000y / February / 29, 0, 0), "02/29 00:00"},
        {japanTime(2023y / March / 1, 0, 0) - 1, "02/28 23:59"},
        {japanTime(2023y / March / 1, 0, 0), "03/01 00:00"},
    };
    struct LeapCase {
        int year;
        bool leap;
    };
    // Century years are leap years only when 400 divides them: 2000 is one, 1900 and 2100 are not.
    const LeapCase years[] = {{1900, false}, {2000, true}, {2016, true}, {2023, false}, {2024, true}, {2100, false}};

    for (const int32_t device : {kJapan, kNewYork}) {
        GameHarness h(deviceAt(1'700'000'000, device));
        GameApplication app;
        for (const DateCase& c : dates) {
            // The helper takes an int; the latest moment in the table, in March 2023, still fits
            // in 32 bits.
            EXPECT_EQ(app.getDateFormatString(static_cast<int>(c.moment)), c.text)
                << c.moment << " on a device at UTC" << device / 3600;
        }
        for (const LeapCase& c : years) {
            EXPECT_EQ(app.isLeapYear(c.year), c.leap) << c.year;
        }
    }
}

}  // namespace
