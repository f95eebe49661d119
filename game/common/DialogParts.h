#pragma once
// The pieces every dialog of the scene base is made of: its texts (black labels in
// the game's font, centred in lines of a given width) and its buttons (acting once,
// on touch-ended, with a sound).

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace eng {
class Node;
namespace ui {
class Button;
}
}  // namespace eng

// Adds to `panel` a black label of `text` at `size`, centred in lines of `width`,
// placed by `anchor` at `position`; a `lineHeight` of 0 keeps the font's own.
void addDialogText(eng::Node* panel, const std::string& text, int size, float width, const eng::Vec2& anchor,
                   const eng::Vec2& position, float lineHeight);

// On touch-ended: plays effect `sound`, disables the button for good (so a second
// tap during a fade does nothing), then runs `action`. Nothing without a button.
void onButtonTapped(eng::ui::Button* button, int sound, std::function<void()> action);
