/*
 * Keeps a chosen start as one fixed shift from the system clock, worked out once at construction.
 */
#include "hosts/desktop/ShiftedWallClock.h"

ShiftedWallClock::ShiftedWallClock(std::optional<int64_t> start, std::optional<int32_t> utcOffset)
    : _utcOffset(utcOffset) {
    if (start) _shift = *start - _system.now();
}

int32_t ShiftedWallClock::utcOffset(int64_t epochSeconds) const {
    return _utcOffset ? *_utcOffset : _system.utcOffset(epochSeconds - _shift);
}
