#pragma once
// The wall clock: seconds since 1970 and the device's offset from UTC.
// The game asks this service for the time and never calls time() itself, so tests
// and the headless host can set and move the clock.

#include <cstdint>

namespace eng {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t now() const = 0;
    // The device time zone's offset from UTC in seconds (east positive) at `epochSeconds`.
    virtual int32_t utcOffset(int64_t epochSeconds) const = 0;
};

// The operating system's clock and time zone.
class SystemWallClock final : public WallClock {
public:
    int64_t now() const override;
    int32_t utcOffset(int64_t epochSeconds) const override;
};

// A clock that only moves when told to; its UTC offset is fixed. It stops at the ends
// of its range instead of wrapping round.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t start = 1'700'000'000, int32_t utcOffsetSeconds = 0)
        : _now(start), _offset(utcOffsetSeconds) {}
    int64_t now() const override { return _now; }
    int32_t utcOffset(int64_t) const override { return _offset; }

    void set(int64_t epochSeconds) { _now = epochSeconds; }
    void advance(int64_t seconds) {
        if (__builtin_add_overflow(_now, seconds, &_now)) _now = seconds > 0 ? INT64_MAX : INT64_MIN;
    }
    void setUtcOffset(int32_t seconds) { _offset = seconds; }

private:
    int64_t _now;
    int32_t _offset;
};

}  // namespace eng
