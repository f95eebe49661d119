#pragma once
// The button states of the shop's rows and buy dialogs, and their touch handlers.
//
// A pay button that cannot be used is disabled with its padlock (its child "imgLock")
// shown; a row button that was bought for good is disabled with its "imgSoldOut"
// shown. Every handler acts on touch-ended only, and a new handler replaces the
// button's old one.

#include <functional>

#include "engine/ui/Widget.h"

namespace ShopButtons {

// Disables the button and shows its padlock.
void lock(eng::ui::Widget* button);
// Enables the button and hides its padlock.
void unlock(eng::ui::Widget* button);
// Disables the button and shows its sold-out mark.
void markSoldOut(eng::ui::Widget* button);
// A touch handler that runs `action` on touch-ended.
eng::ui::Widget::TouchEventListener whenTapped(std::function<void()> action);
// Makes `action` the button's touch-ended handler.
void onTapped(eng::ui::Widget* button, std::function<void()> action);

}  // namespace ShopButtons
