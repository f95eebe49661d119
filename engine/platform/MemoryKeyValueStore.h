#pragma once
// A key-value store that keeps everything in memory, for tests: nothing survives
// the object. It counts flushes and remembers which keys the last flush handed over,
// so a test can check that a handler flushed what it changed.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/CachedKeyValueStore.h"

namespace eng {

class MemoryKeyValueStore final : public CachedKeyValueStore {
public:
    // Every call of flush(), whether or not something had changed.
    size_t getFlushCount() const { return _flushCount; }
    // The keys handed over by the last flush, sorted.
    const std::vector<std::string>& getLastFlushedKeys() const { return _lastFlushedKeys; }

private:
    bool saveChanges(const std::vector<Change>&, const std::vector<PointChange>&) override { return true; }
    void flushed(const std::vector<std::string>& keys) override;

    size_t _flushCount = 0;
    std::vector<std::string> _lastFlushedKeys;
};

}  // namespace eng
