#pragma once
// The pieces the buy dialogs of the class screen (a class level, a production item)
// and of the shop (boosts, removals, shields, class items) are made of: the shared
// layout "uilayout/Dialog.json" kept in the scene base's dialog members, the picture
// of what is sold, the black centred texts, the two pay buttons (with the count,
// "btnPowerUp" on the class screen; with hearts, "btnHeart") and the close button,
// and the name that changes when the purchase succeeds.

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "game/common/NodeSlots.h"

class Common;

namespace eng::ui {
class Button;
}

namespace BuyDialog {

// The sound of a buy or open tap, and of closing.
inline constexpr int kConfirmSound = 21;
inline constexpr int kCloseSound = 22;

// The dialog texts are formatted into buffers of this size (terminating zero included).
inline constexpr size_t kTextBufferSize = 500;

// The name plate's label, the item's description and the heart price label.
inline constexpr NodeSlot kNameLabel{2, 2006};
inline constexpr NodeSlot kDescription{2, 2006};
inline constexpr NodeSlot kHeartPriceLabel{2, 2006};

// Closes the open dialog at once and loads a new one into `dialogRoot`, hung full
// screen from the top-left corner, with its `imgDialog` and `imgLabel`. False when
// the layout cannot be read.
bool load(Common& scene);

// The picture of what is sold, on the panel's middle; black while it is not owned.
void addPicture(Common& scene, const std::string& frame, bool owned);

// A black text of size 25, centred in lines as wide as `parent`, placed by `anchor`
// at the parent's centre moved down by `below`. `multiLine` sets the line height
// that goes with the size. An empty text makes no label.
void addText(eng::Node* parent, const std::string& text, const eng::Vec2& anchor, float below, const NodeSlot& slot,
             bool multiLine = false);
// The name on the name plate.
void addName(Common& scene, const std::string& name);

// Takes the panel's "btnHeart" as `dialogHeartButton` and hides it.
void takeHeartButton(Common& scene);
// Shows the heart button with `price` on it; while the balance is short of the
// price its lock shows and it cannot be tapped.
void offerHearts(Common& scene, int price, eng::ui::Widget::TouchEventListener onTap);

// Takes `price` from the heart balance once the player has confirmed; the balance
// stays within the range it is stored in, whatever the price.
void payHearts(int price);

// The panel's "btnPowerUp", shown and kept as `dialogActionButton`; null when missing.
eng::ui::Button* showPowerUp(Common& scene);
// A pay button that cannot be used yet: its lock shows, it is disabled and centred.
void lockPowerUp(Common& scene, eng::ui::Button* button);

// Gives `btnClose` its handler, adds the dialog to the scene and fades it in.
void present(Common& scene, eng::ui::Widget::TouchEventListener onClose);
// The close button's tap: closes the dialog, also while a purchase is processed.
void close(Common& scene);

// The start of every purchase: the pay buttons go.
void hidePayButtons(Common& scene);
// The success effect, with `name` as the new name.
void showNewName(Common& scene, const std::string& name);

}  // namespace BuyDialog
