#pragma once
// The settings tree: every tunable of the game (prices, production values, raid
// timings, ad chances, texts, scenario scripts), and the one way to look values up.
//
// The tree is the property list "settings_server.plist" in the writable directory
// when that file exists and has the shape the game needs (SettingsShape.h), else
// the asset "settings.plist"; the two are never merged. A server copy that is
// passed over is named in one log line per version of the file.
//
// Each file is parsed once per version (its identity, size and modification time,
// looked at on every load) and the parsed tree is shared by every reader: a
// `load` after the file has changed sees the new copy, and one of an unchanged
// file costs a copy of the sections' handles, not a parse.
//
// Lookups walk a path of keys separated by '/' ("classes/3/2/release") and convert
// the leaf as Value does (a number to int truncates and saturates, a string is
// parsed from its leading characters, a bool gives 1 or 0). A path that is not in
// the tree logs one line naming it and gives the type's default: 0, 0.0, "" or an
// empty map. Keys that may be absent are tested with `find`, which logs nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace eng {
class FileUtils;
}

class Settings {
public:
    static constexpr const char* kServerFileName = "settings_server.plist";
    static constexpr const char* kAssetFileName = "settings.plist";

    // What a text of the tree is cut to before it reaches a label: a unit word
    // after a number; a dialog text, name or heading (what a 500-byte buffer holds);
    // a caption in a shop row (what a 50-byte buffer holds).
    static constexpr size_t kUnitWordBytes = 50;
    static constexpr size_t kDialogTextBytes = 499;
    static constexpr size_t kRowTextBytes = 49;

    // The tree, read through the running engine's file utilities.
    static eng::ValueMap load();
    static eng::ValueMap load(const eng::FileUtils& files);
    // The asset alone, whatever a server copy holds.
    static eng::ValueMap loadAsset();

    // The value at `path`; null when some key on the way is missing or is not a map.
    static const eng::Value* find(const eng::ValueMap& tree, std::string_view path);

    static int getInt(const eng::ValueMap& tree, std::string_view path);
    static float getFloat(const eng::ValueMap& tree, std::string_view path);
    static double getDouble(const eng::ValueMap& tree, std::string_view path);
    static std::string getString(const eng::ValueMap& tree, std::string_view path);
    // A text for a label: as getString gives it, cut to at most `maxBytes` bytes at
    // a UTF-8 character boundary.
    static std::string getText(const eng::ValueMap& tree, std::string_view path, size_t maxBytes = kDialogTextBytes);
    // A unit word, cut to kUnitWordBytes.
    static std::string getUnitWord(const eng::ValueMap& tree, std::string_view path);
    // `text` cut as getText cuts, for a text taken from a script line.
    static std::string cutText(std::string text, size_t maxBytes = kDialogTextBytes);
    // A leaf that is not a dictionary gives an empty map.
    static eng::ValueMap getMap(const eng::ValueMap& tree, std::string_view path);
    // Prices beyond 32 bits, stored as integer text: the integer part of the string,
    // saturated at the 64-bit limits.
    static int64_t getInt64(const eng::ValueMap& tree, std::string_view path);

private:
    // `find`, with one log line naming the path and `fallback` when it is missing.
    static const eng::Value* findOrReport(const eng::ValueMap& tree, std::string_view path, const char* fallback);
};
