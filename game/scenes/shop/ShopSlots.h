#pragma once
// Where the shop puts its nodes: the z order and tag of each, so that the labels it
// redraws, replaces or removes are found in the same slots on every pass.

#include "game/common/NodeSlots.h"

namespace shopSlots {

// The screen layout, a child of the scene.
inline constexpr NodeSlot kShopLayout{5, 1003};
// Class line 0, 1 or 2 in the scroll list: tag kClassLineTag + line.
inline constexpr int kClassLineZ = 1;
inline constexpr int kClassLineTag = 5000;

// Each block's "heading" panel.
inline constexpr NodeSlot kHeading{2, 2007};

// The boost row's panel "layoutBoost" (n is the boost item, 1 or 2; a charge item,
// 1 to 4, in the charges panel "layoutItem").
inline constexpr NodeSlot boostCaption(int n) { return {2, 2100 + 10 * n}; }
inline constexpr NodeSlot itemStock(int n) { return {2, 2100 + n}; }
inline constexpr NodeSlot boostTime(int n) { return {2, 2200 + n}; }
inline constexpr NodeSlot kRaidRemovalCaption{2, 2100};
inline constexpr NodeSlot kAdRemovalCaption{2, 2050};
// The share boost's time, in the share button's overlay "imgBoost".
inline constexpr NodeSlot kShareBoostTime{2, 2200};
// The x of boost item n's caption and stock in the boost row (84 and 240).
inline constexpr float boostColumnX(int n) { return 156.0f * static_cast<float>(n) - 72.0f; }
// The x of boost item n's remaining time (90 and 246).
inline constexpr float boostTimeX(int n) { return 156.0f * static_cast<float>(n) - 66.0f; }

// The defense row's panel "layoutDefense"; the capacity's "MAX" mark shares the
// capacity label's tag.
inline constexpr NodeSlot kShieldStock{2, 2020};
inline constexpr NodeSlot kShieldCapacity{2, 2021};

// The heart balance, in "imgCount" of the balance plate.
inline constexpr NodeSlot kBalance{2, 2006};

// A class-item cell's icon and badge.
inline constexpr NodeSlot kCellIcon{1, 2014};
inline constexpr NodeSlot kCellBadge{1, 2015};

// Inside a shop dialog's panel "imgDialog": its text, its cost line and its picture;
// the name in the name plate "imgLabel" and the price on "btnHeart".
inline constexpr NodeSlot kDialogText{2, 2006};
inline constexpr NodeSlot kDialogCost = slots::kDialogPriceLabel;
inline constexpr NodeSlot kDialogPicture = slots::kDialogPicture;
inline constexpr NodeSlot kDialogName{2, slots::kDialogNameLabelTag};
inline constexpr NodeSlot kHeartPrice{2, 2006};

}  // namespace shopSlots
