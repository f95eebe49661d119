/*
 * Both functions turn progress into a ReleaseState without touching any stored data, and both test
 * ownership first, so something owned stays Released even when its requirement is not met.
 */
#include "game/scenes/class/ReleaseState.h"

ReleaseState classLevelState(int level, int ownedLevel, int unitCount, int64_t unlock) {
    if (ownedLevel >= level) return ReleaseState::Released;
    if (unitCount < unlock || ownedLevel < level - 1) return ReleaseState::Locked;
    return ReleaseState::Releasable;
}

ReleaseState productionItemState(int item, int currentItem, int64_t doorTaps, int64_t unlock) {
    if (item <= currentItem) return ReleaseState::Released;
    if (unlock <= doorTaps) return ReleaseState::Releasable;
    return ReleaseState::Locked;
}
