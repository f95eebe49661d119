#pragma once
// `emberfox` with a display: the game in a resizable SDL window at 60 frames per second
// in real time, with sound.
//
// - The design area is fitted to the window, and fitted again when it is resized.
// - The left mouse button is the finger: press, drag and release are touches at the
//   design point under the pointer.
// - Minimising the window sends the app to the background, restoring it brings it
//   back; the key B does either in turn.
// - The key S saves the running scene as "window-screenshot-NNN.png" in the data
//   directory.
// - Escape or closing the window quits; the game's save stays as last flushed.
//
// Returns the exit status: 0 after a clean quit, 2 when the window or the data
// directory cannot be had.

#include "hosts/HostOptions.h"

int runWindow(const HostOptions& options);
