#pragma once
// The settings tree: every tunable of the game (prices, production values, raid
// timings, ad chances, texts, scenario scripts), and the one way to look values up.
//
// The tree is the property list "settings_server.plist" in the writable directory
// when that file exists, else the asset "settings.plist"; the two are never merged.
// It is read from disk again on every `load`.
//
// Lookups walk a path of keys separated by '/' ("classes/3/2/release") and convert
// the leaf as Value does (a number to int truncates, a string is parsed from its
// leading characters, a bool gives 1 or 0). A path that is not in the tree logs one
// line naming it and gives the type's default: 0, 0.0, "" or an empty map. Keys that
// may be absent are tested with `find`, which logs nothing.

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

    // The tree, read through the running engine's file utilities.
    static eng::ValueMap load();
    // A server copy that gives no dictionary (malformed, cut short) is passed over
    // for the asset, with one log line.
    static eng::ValueMap load(const eng::FileUtils& files);

    // The value at `path`; null when some key on the way is missing or is not a map.
    static const eng::Value* find(const eng::ValueMap& tree, std::string_view path);

    static int getInt(const eng::ValueMap& tree, std::string_view path);
    static float getFloat(const eng::ValueMap& tree, std::string_view path);
    static double getDouble(const eng::ValueMap& tree, std::string_view path);
    static std::string getString(const eng::ValueMap& tree, std::string_view path);
    // A leaf that is not a dictionary gives an empty map.
    static eng::ValueMap getMap(const eng::ValueMap& tree, std::string_view path);
    // Prices beyond 32 bits, stored as integer text: the integer part of the string,
    // saturated at the 64-bit limits.
    static int64_t getInt64(const eng::ValueMap& tree, std::string_view path);

private:
    // `find`, with one log line naming the path and `fallback` when it is missing.
    static const eng::Value* findOrReport(const eng::ValueMap& tree, std::string_view path, const char* fallback);
};
