// The rules every screen shares: the production formula, unit prices, spending the
// count and reincarnation.

#include "engine/platform/KeyValueStore.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NotBuiltYet.h"

namespace {
constexpr int kClassCount = 11;
}  // namespace

void Common::updateFecundity() { logNotBuiltYet("updateFecundity"); }

long long Common::getRelease(int) {
    logNotBuiltYet("getRelease");
    return 0;
}

int Common::getReleaseClass() {
    int owned = 0;
    for (int n = 1; n <= kClassCount; ++n) {
        if (keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0) > 0) ++owned;
    }
    return owned;
}

int Common::getReleaseCount() {
    logNotBuiltYet("getReleaseCount");
    return 0;
}

bool Common::isReleaseClass(int) { return true; }

bool Common::subtractCurrentCount(long long) {
    logNotBuiltYet("subtractCurrentCount");
    return false;
}

void Common::reincarnation() { logNotBuiltYet("reincarnation"); }
