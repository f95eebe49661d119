#include "engine/core/StoreCommitter.h"

#include "engine/platform/KeyValueStore.h"

namespace eng {

void StoreCommitter::frameEnded(int64_t now) {
    if (_store == nullptr || !_store->hasUncommittedChanges() || now - _lastCommitAt < kMostOftenMicros) return;
    // A failed commit waits its second too: a disk that refuses is not asked every frame.
    _lastCommitAt = now;
    _store->commit();
}

void StoreCommitter::commitNow() {
    if (_store != nullptr) _store->commit();
}

}  // namespace eng
