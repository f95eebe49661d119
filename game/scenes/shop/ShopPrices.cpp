/*
 * Computes the defense row's prices from plain numbers, without touching the store or the
 * settings.
 */
#include "game/scenes/shop/ShopPrices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ShopPrices {

int64_t defenseCountPrice(int release, int held) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t price = release;
    // A price of 0 stays 0, so the loop ends early.
    for (int i = 0; i < held && price != 0; ++i) {
        // Tested before multiplying, because signed overflow is undefined.
        if (price > kMax / 10) return kMax;
        if (price < kMin / 10) return kMin;
        price *= 10;
    }
    return price;
}

int capacityHeartPrice(int capacity) {
    // Halved from the capacity in single precision.
    const int half = static_cast<int>(std::ceil(static_cast<double>(static_cast<float>(capacity)) * 0.5));
    // Capacity 5 gives 2.5 and so 3; capacity 0 gives 0, raised to 1.
    return std::max(1, half);
}

}  // namespace ShopPrices
