#pragma once
// The Lobi rankings: "fecundity" (production per second, in tenths), "door_tap"
// (door taps) and "reincarnation", sent by the Java activity, which also shows them.

class LobiInterface {
public:
    static void presentRanking();
    // Sends ⌊fecundity x 10⌋ to "fecundity" and the integer part of "tap_count" to
    // "door_tap", both read from the store.
    static void sendRanking();
    // Sends the stored "reincarnation" count to "reincarnation".
    static void sendReincarnationRanking();
};
