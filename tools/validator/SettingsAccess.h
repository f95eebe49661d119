#pragma once
// Reading a settings tree for the checks: the game's own lookup (Settings::find),
// plus what the checks need on top of it: the kind of a value in words, integer text
// read as the game reads prices, and the values at every path a pattern stands for.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "tools/validator/ContentTables.h"

namespace validator {

// "an integer", "a real", "a string", ...
std::string describeKind(const eng::Value& value);

// The plist type a settings table names, in words.
std::string describeSettingType(const std::string& type);

// Whether the value has the plist type a settings table names: string, int, real,
// int_text (a string of decimal digits that fits in 64 bits) or dict.
bool hasSettingType(const eng::Value& value, const std::string& type);

// The text at `path`; "" when it is absent (without the game's log line).
std::string textAt(const eng::ValueMap& tree, const std::string& path);

// A number as the game reads it: ints and reals as they are, integer text as a 64-bit
// price; nothing for anything else.
std::optional<double> numberAt(const eng::ValueMap& tree, const std::string& path);
// The same with a default for a path that is absent or not a number.
double numberOr(const eng::ValueMap& tree, const std::string& path, double fallback);

// (path, value) for every path the patterns stand for that the tree holds.
std::vector<std::pair<std::string, const eng::Value*>> valuesAt(const eng::ValueMap& tree, const SettingsTables& tables,
                                                                const std::vector<std::string>& patterns);

}  // namespace validator
