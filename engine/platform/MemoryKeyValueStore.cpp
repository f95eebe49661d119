#include "engine/platform/MemoryKeyValueStore.h"

#include <algorithm>

namespace eng {

bool MemoryKeyValueStore::saveChanges(const std::vector<Change>& changes) {
    ++_flushCount;
    _lastFlushedKeys.clear();
    for (const Change& change : changes) _lastFlushedKeys.push_back(change.key);
    std::sort(_lastFlushedKeys.begin(), _lastFlushedKeys.end());
    return true;
}

}  // namespace eng
