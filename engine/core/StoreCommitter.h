#pragma once
// When the key-value store's flushed changes reach the disk. The game flushes after
// every change (twenty times a second from the growth tick alone); the engine commits
// what was flushed at most once a second of play, at the end of a frame, and at once
// when a scene change takes effect, when the app goes to the background (the host
// calls commitNow after the pause handler), when the engine goes away and before a
// caught termination signal ends the process (the host's part too). Setting a point
// commits at once inside the store. A commit that fails keeps everything for the next.

#include <cstdint>

namespace eng {

class KeyValueStore;

class StoreCommitter {
public:
    static constexpr int64_t kMostOftenMicros = 1'000'000;

    // `store` may be null (an engine without one): nothing is ever committed then.
    explicit StoreCommitter(KeyValueStore* store) : _store(store) {}

    // The end of a frame at frame time `now` (microseconds): commits when something
    // flushed waits and the last periodic commit is at least a second old.
    void frameEnded(int64_t now);
    // Commits whatever waits, now.
    void commitNow();

private:
    KeyValueStore* _store;
    int64_t _lastCommitAt = 0;
};

}  // namespace eng
