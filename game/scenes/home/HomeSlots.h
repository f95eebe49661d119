#pragma once
// Where the home screen puts its own nodes: the z-orders and tags of what it adds to
// the courtyard, the class panels, the door and the class dialog, so that every part
// of the screen finds them in the same slots.

#include "game/common/NodeSlots.h"

namespace home {

// The screen's layout root on the scene layer.
inline constexpr NodeSlot kMainLayout{5, 1001};

// In each class panel "imgClass%02d": the heading bar, the lock doors and the
// button that opens the class dialog sit above the walking units.
inline constexpr int kHeadingBarZ = 151;
inline constexpr int kLockDoorZ = 152;
inline constexpr int kClassButtonZ = 153;
// The heading labels on the bar.
inline constexpr NodeSlot kHeadingLeftLabel{1, 2012};
inline constexpr NodeSlot kHeadingRightLabel{1, 2013};

// Characters: courtyard walkers and panel units are tagged 6000 + their number.
inline constexpr int kCharacterTagBase = 6000;

// The raid enemy on the courtyard.
inline constexpr int kEnemyTag = 9000;
// The loss of an attack, rising from the enemy, on the courtyard.
inline constexpr NodeSlot kLossLabel{1000, 2017};
// The enemy's attack animation and its death animation, as its actions.
inline constexpr int kEnemyAttackActionTag = 2016;
inline constexpr int kEnemyDeathActionTag = 2025;

// The boss on the courtyard.
inline constexpr int kBossTag = 1503;

// The rising "+gain" label of a door tap, on the door.
inline constexpr NodeSlot kTapLabel{1, 4160};

// The class dialog's count line, in its panel beside the picture and the price line
// (slots::kDialogPicture, slots::kDialogPriceLabel).
inline constexpr NodeSlot kDialogCountLine{2, 2006};
// The class's name in the dialog's name plate.
inline constexpr NodeSlot kDialogNameLabel{2, slots::kDialogNameLabelTag};

}  // namespace home
