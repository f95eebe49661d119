/*
 * Looks up the running engine afresh on each call and keeps no state, so an engine must be current
 * before any function here except toStored is called.
 */
#include "game/app/GameClock.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"

namespace GameClock {

int64_t now() { return eng::Engine::current()->getWallClock().now(); }

int32_t utcOffset(int64_t epochSeconds) { return eng::Engine::current()->getWallClock().utcOffset(epochSeconds); }

uint32_t random() { return eng::Engine::current()->getRandom().next(); }

int32_t toStored(int64_t seconds) {
    // Clamps in 64 bits before narrowing: 3000000000 becomes 2147483647 instead of wrapping
    // negative.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace GameClock
