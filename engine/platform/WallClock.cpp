/*
 * Answers from the C library and keeps no state between calls.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace eng {

int64_t SystemWallClock::now() const { return static_cast<int64_t>(std::time(nullptr)); }

int32_t SystemWallClock::utcOffset(int64_t epochSeconds) const {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset in force at that moment, daylight saving included.
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace eng
