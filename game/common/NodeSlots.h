#pragma once
// Where the scene base puts its nodes: the z order and tag of each node that Common,
// its dialogs, header, tab bar and scenario player add to a scene, so that every
// screen finds and replaces them in the same slots.

#include "engine/base/Types.h"

struct NodeSlot {
    int z;
    int tag;
};

namespace slots {

// Children of the scene.
inline constexpr NodeSlot kBannerBacking{9, 3000};   // black panel behind the ad banner
inline constexpr NodeSlot kHeader{10, 2001};         // the header bar's layout root
inline constexpr NodeSlot kFooter{10, 2002};         // the tab bar's layout root
inline constexpr NodeSlot kDialogRoot{15, 2005};     // the one open dialog
inline constexpr NodeSlot kConfirmLayer{16, 2006};   // the confirm layer over an open dialog
inline constexpr NodeSlot kScenarioLayer{20, 1005};  // the scenario layer, and the tutorial's black panel

// Children of the header's "layoutHeader".
inline constexpr NodeSlot kCountLabel{5, 2003};
inline constexpr NodeSlot kProductionLabel{5, 2004};

// Inside an open dialog: in its panel "imgDialog" ...
inline constexpr NodeSlot kDialogPicture{2, 2010};
inline constexpr NodeSlot kDialogPriceLabel{2, 2011};
// ... and in its name plate "imgLabel".
inline constexpr int kDialogNameLabelTag = 2006;
inline constexpr NodeSlot kDialogNewNameLabel{2, 2007};

// The scenario speaker's name, in "imgNameFrame".
inline constexpr NodeSlot kSpeakerLabel{1, 1006};

// The tutorial's pointing arrow, on the courtyard or the tab bar.
inline constexpr NodeSlot kTutorialArrow{1500, 1500};

// A tab's badge, placed in the tab button's own coordinates.
inline constexpr eng::Vec2 kBadgePosition{100, 80};

// The action tag of a raid enemy's wait before its next attack, so that the raid
// removal can stop a wait that is already running.
inline constexpr int kRaidWaitActionTag = 2030;

}  // namespace slots
