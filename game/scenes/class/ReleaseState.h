#pragma once
// Whether a class level or a production item is owned, can be bought now, or still
// waits for something: the one rule the class screen's buttons and its two buy
// dialogs both draw from.

#include <cstdint>

enum class ReleaseState {
    Released,    // owned
    Releasable,  // can be bought now
    Locked,      // waits for more units, door taps or the level below
};

// Level `level` (1..4) of a class whose highest released level is `ownedLevel` and
// which has `unitCount` units; `unlock` is the units the level needs. A level is
// only ever released right after the one below it.
ReleaseState classLevelState(int level, int ownedLevel, int unitCount, int64_t unlock);

// Production item `item` (1..8) while "fecundity_level" is `currentItem` and the door
// has been tapped `doorTaps` times; `unlock` is the taps the item needs. Any item
// whose taps are reached can be bought, whether or not the ones below it are owned.
ReleaseState productionItemState(int item, int currentItem, int64_t doorTaps, int64_t unlock);
