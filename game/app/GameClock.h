#pragma once
// The time and the random numbers the game draws, from the running engine's wall
// clock and random source (so tests and the headless host control both), and the
// form in which the store keeps a time: a 32-bit int of seconds.

#include <cstdint>

namespace GameClock {

// Seconds since 1970.
int64_t now();
// The device's offset from UTC at `epochSeconds`, in seconds.
int32_t utcOffset(int64_t epochSeconds);
// A uniformly random unsigned 32-bit number.
uint32_t random();
// Seconds as the store keeps them: saturated to the 32-bit range.
int32_t toStored(int64_t seconds);

}  // namespace GameClock
