/*
 * Hands the given number back unchanged and touches no state.
 */
#include "game/app/RewardObserver.h"

namespace observer {

int RewardObserver::getRewardPoint(int n) { return n; }

}  // namespace observer
