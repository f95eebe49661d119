/*
 * Turns raid settings and stored attack counts into bounded values, without keeping any state.
 */
#include "game/common/RaidRules.h"

#include <algorithm>
#include <limits>

#include "game/app/GameClock.h"

uint32_t RaidRules::drawDelaySeconds(int randomSpan, int fixedPart) {
    const auto span = static_cast<uint32_t>(std::max(1, randomSpan));
    // A span of 10 and a fixed part of 30 give 30 to 39 seconds.
    return GameClock::random() % span + static_cast<uint32_t>(fixedPart);
}

int RaidRules::backgroundRaidCount(int setting) { return std::clamp(setting, 0, kMostBackgroundRaids); }

int32_t RaidRules::attacksLeftAfter(int32_t attacksLeft, int attacksMade) {
    // Widened before subtracting, since the lowest 32-bit value minus 1 would overflow.
    const int64_t left = int64_t{attacksLeft} - attacksMade;
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

double RaidRules::countShare(float setting) {
    const double share = static_cast<double>(setting);
    return share > 0 ? std::min(share, 1.0) : 0.0;
}
