#pragma once
// The screens of the game put into the states a player meets, each checked for texts
// that do not fit (TextFit.h) and for pictures that get in the way of texts
// (PictureFit.h), and drawn for a person to look at.
//
// Every state runs on a fresh game (the test harness on the shipped assets): the store
// is preset, the screen entered as its tab enters it, a dialog opened as its button
// opens it, and the fades left to settle. The worst cases of a late game are used:
// 19-digit counts and statistics, every class with 400 units, 150 raids each of which
// lost the largest count. Heart prices are seen both affordable and not.

#include <string>
#include <vector>

#include "tools/screencheck/PaintedTextList.h"
#include "tools/screencheck/Problem.h"

namespace screencheck {

struct StateReport {
    std::string screen;  // "home", "shop dialog", ...
    std::string state;   // "11 classes, late game", ...
    std::vector<Problem> problems;
    // The contact sheet PNGs written for it (a list screen's further pages after the
    // first); empty without a contact sheet.
    std::vector<std::string> pictures;
};

struct ScreenCheckOptions {
    // A settings file put in place of a downloaded copy before the game starts; empty
    // for the shipped settings alone.
    std::string serverSettings;
    // The texts painted into the pictures; without them no label counts as lying over one.
    PaintedTextList paintedTexts;
    // Where the PNGs of each state are written; empty for none.
    std::string contactSheetDir;
    // Only the states of this screen ("shop"), or only this one ("shop: idle"); empty
    // for all.
    std::string only;
};

std::vector<StateReport> checkScreens(const ScreenCheckOptions& options);

}  // namespace screencheck
