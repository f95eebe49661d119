#include "game/common/RaidRules.h"

#include <algorithm>

#include "game/app/GameClock.h"

uint32_t RaidRules::drawDelaySeconds(int randomSpan, int fixedPart) {
    const auto span = static_cast<uint32_t>(std::max(1, randomSpan));
    return GameClock::random() % span + static_cast<uint32_t>(fixedPart);
}
