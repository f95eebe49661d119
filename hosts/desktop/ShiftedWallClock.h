#pragma once
// The system clock, moved to start at a chosen time and then run at the real rate,
// optionally in a chosen time zone: what the window host uses when the command line
// fixes the clock (--clock) or the device's UTC offset (--utc-offset).

#include "engine/platform/WallClock.h"

#include <cstdint>
#include <optional>

class ShiftedWallClock final : public eng::WallClock {
public:
    // `start`: the time now reads as (nothing: the system's time); `utcOffset`: the fixed
    // offset from UTC (nothing: the system's).
    ShiftedWallClock(std::optional<int64_t> start, std::optional<int32_t> utcOffset);

    int64_t now() const override { return _system.now() + _shift; }
    int32_t utcOffset(int64_t epochSeconds) const override;

private:
    eng::SystemWallClock _system;
    int64_t _shift = 0;
    std::optional<int32_t> _utcOffset;
};
