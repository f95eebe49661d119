#pragma once
// The checks of one validation run, in the order the run makes them: each later one
// may use what an earlier one loaded into the context (sheets before the layouts that
// show their frames, layouts before the scripts that name their widgets, scripts
// before the sound table they play from).

#include "tools/validator/ValidationContext.h"

namespace validator {

// Every sprite sheet: present, a sheet, its texture readable, its frames on it, and no
// frame name used by two sheets. Loads them all into the frame cache. Also the
// pictures shown from files of their own (the splash).
void checkSheets(ValidationContext& context);
// Every frame the game's code looks up by name, in the sheet the code expects it in.
void checkCodeFrames(ValidationContext& context);
// Every layout: readable, the widgets code looks up with their kinds, parents and
// initial states, no reserved tags, no children where code clears them.
void checkLayouts(ValidationContext& context);
// Reads settings.plist (and a shipped settings_server.plist) and checks each tree.
void checkSettings(ValidationContext& context);
// The two armatures: their names, movement 0, the events and the loop the game relies
// on, and their skins in their companion sheets.
void checkArmatures(ValidationContext& context);
// A glyph in the game's font for every character the game shows.
void checkFont(ValidationContext& context);
// The sound table: every id the code and the scripts play, each file decodable.
void checkSounds(ValidationContext& context);

// The parts of checkSettings, one settings tree each.
void checkSettingPaths(ValidationContext& context, const SettingsFile& settings);
void checkTextFormats(ValidationContext& context, const SettingsFile& settings);
void checkValueRules(ValidationContext& context, const SettingsFile& settings);
void checkScripts(ValidationContext& context, const SettingsFile& settings);
void checkPictureSettings(ValidationContext& context, const SettingsFile& settings);

}  // namespace validator
