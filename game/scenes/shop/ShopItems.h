#pragma once
// What the shop sells, as its settings entries and store keys name it: the boost
// items, the share boost, the two removals, the shields and their capacity, the class
// items and the charge items.

#include <string>

namespace ShopItems {

// The values of "is_boost" besides 0 (no boost): boost items 1 and 2, and the share boost.
inline constexpr int kShareBoost = 99;

// The two removals of the boost row.
inline constexpr int kAdRemoval = 3;
inline constexpr int kRaidRemoval = 4;

// What the defense dialog sells.
inline constexpr int kShield = 1;
inline constexpr int kShieldCapacity = 2;

inline constexpr int kClassCount = 11;
inline constexpr int kChargeItemCount = 4;

// "item/<kind>/<number>/<leaf>" of the settings ("item/boost/2/price").
std::string entryPath(const char* kind, int number, const char* leaf);

// The stock label of a boost or charge item: "所持数：<count>".
std::string stockText(int count);

}  // namespace ShopItems
