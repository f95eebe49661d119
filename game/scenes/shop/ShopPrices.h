#pragma once
// The prices of the shop's defense row, which grow with what the player holds.

#include <cstdint>

namespace ShopPrices {

// The count price of one more shield or capacity unit: `release` x 10^`held`, in
// 64-bit arithmetic saturated at its limits (`held` below 1 leaves `release`).
int64_t defenseCountPrice(int release, int held);

// The heart price of one more capacity unit: half the capacity held, rounded up,
// and at least 1.
int capacityHeartPrice(int capacity);

}  // namespace ShopPrices
