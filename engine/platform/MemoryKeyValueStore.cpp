/*
 * Counts flushes, and replaces the key list instead of adding to it.
 */
#include "engine/platform/MemoryKeyValueStore.h"

namespace eng {

void MemoryKeyValueStore::flushed(const std::vector<std::string>& keys) {
    ++_flushCount;
    _lastFlushedKeys = keys;
}

}  // namespace eng
