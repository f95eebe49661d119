#pragma once
// How the game's 640 x 1136 design area fits a screen, as the launch handler fits it:
// a screen wider than 0.74 (width / height, in single precision) shows all of it with
// bands; a narrower one fixes the design width and lets the height follow. The window
// host applies it again whenever the window changes size.

#include "engine/base/Types.h"
#include "engine/core/View.h"

eng::ResolutionPolicy designPolicyFor(const eng::Size& frameSize);

// Gives `view` the frame size and, when it already has a design resolution (the game
// has launched), fits the design area to it again.
void refitView(eng::View& view, const eng::Size& frameSize);
