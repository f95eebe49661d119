#pragma once
// A key-value store that keeps everything in memory, for tests: nothing survives
// the object. It counts flushes and remembers which keys the last flush saved, so a
// test can check that a handler flushed what it changed.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/CachedKeyValueStore.h"

namespace eng {

class MemoryKeyValueStore final : public CachedKeyValueStore {
public:
    // Every call of flush(), whether or not something had changed.
    size_t getFlushCount() const { return _flushCount; }
    // The keys saved by the last flush, sorted.
    const std::vector<std::string>& getLastFlushedKeys() const { return _lastFlushedKeys; }

private:
    bool saveChanges(const std::vector<Change>& changes) override;
    void savePoint(const std::string&, int32_t) override {}

    size_t _flushCount = 0;
    std::vector<std::string> _lastFlushedKeys;
};

}  // namespace eng
