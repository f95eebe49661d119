/*
 * Checks the wall clock that reads the system time and the one that tests move by hand. The system
 * clock is bracketed by two readings of std::time, and its UTC offset is asked for under several
 * time zones. TZ belongs to the whole process, so a scoped guard sets it and puts it back around
 * each case.
 */
#include "engine/platform/WallClock.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets the process time zone for one test and restores the previous one.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The value is copied into a string because the setenv below may invalidate the pointer
        // that getenv returned.
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

TEST(SystemWallClock, TellsTheCurrentTime) {
    eng::SystemWallClock clock;
    const int64_t before = std::time(nullptr);
    const int64_t now = clock.now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

TEST(SystemWallClock, UtcOffsetFollowsTheDeviceTimeZoneAndItsSummerTime) {
    constexpr int64_t january = 1704067200;  // 2024-01-01 00:00 UTC
    constexpr int64_t july = 1719792000;     // 2024-07-01 00:00 UTC
    struct Case {
        const char* zone;
        int32_t winter;
        int32_t summer;
    };
    // POSIX zone strings count hours west of Greenwich, so the sign is reversed: "JST-9" is UTC+9,
    // or 32400 s.
    const Case cases[] = {
        {"UTC0", 0, 0},
        {"JST-9", 9 * 3600, 9 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", -5 * 3600, -4 * 3600},
        {"IST-5:30", 5 * 3600 + 1800, 5 * 3600 + 1800},
    };
    eng::SystemWallClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TimeZone zone(c.zone);
        EXPECT_EQ(clock.utcOffset(january), c.winter);
        EXPECT_EQ(clock.utcOffset(july), c.summer);
    }
}

TEST(ManualWallClock, MovesWhenToldAndStopsAtTheEndsOfItsRange) {
    eng::ManualWallClock clock(100, 3600);
    clock.advance(20);
    EXPECT_EQ(clock.now(), 120);
    clock.advance(-20);
    EXPECT_EQ(clock.now(), 100);
    // One below the maximum, plus 5, would overflow int64_t; the clock must stop at INT64_MAX
    // instead of wrapping.
    clock.set(INT64_MAX - 1);
    clock.advance(5);
    EXPECT_EQ(clock.now(), INT64_MAX);
    clock.set(INT64_MIN + 1);
    clock.advance(-5);
    EXPECT_EQ(clock.now(), INT64_MIN);
    EXPECT_EQ(clock.utcOffset(0), 3600);
}

}  // namespace
