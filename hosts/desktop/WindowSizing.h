#pragma once
// The size of the window the game opens in: the phone screen asked for, or by default
// a 640 x 1136 phone made smaller, at exactly the same width/height ratio, until it fits
// the room the desktop has (so the game lays out as on that phone).

#include "hosts/HostOptions.h"

// The default phone screen, shrunk in steps of 40 x 71 (its ratio in whole pixels)
// to fit `room`; never smaller than one step.
ScreenSize defaultWindowSize(const ScreenSize& room);

// The next free "window-screenshot-NNN.png" in `dataDir` (which ends with '/').
std::string nextScreenshotPath(const std::string& dataDir);
