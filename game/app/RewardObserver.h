#pragma once
// Hook of an outside reward-point service that the game does not use.

namespace observer {

class RewardObserver {
public:
    // Returns n.
    static int getRewardPoint(int n);
};

}  // namespace observer
