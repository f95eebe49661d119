#pragma once
// XML property lists: the format of the settings tree, the sound table, sprite
// sheets and other small data files.
//
// Reading maps dict -> ValueMap, array -> ValueVector, string -> string,
// integer -> int (a value beyond the int range -> double), real -> double,
// true/false -> bool; date and data are kept as their text. The root element is
// <plist> holding one value. Anything else (unknown elements, a key without a value,
// text that is not a number in <integer> or <real>, nesting deeper than
// kMaxPlistDepth) makes the whole document malformed.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace eng {

inline constexpr int kMaxPlistDepth = 256;

// The value held by the document, or nothing when it is malformed; then `error`,
// when given, receives a one-line reason.
std::optional<Value> parsePlist(std::string_view text, std::string* error = nullptr);

// A property-list document holding `root`. Dict keys are written sorted; a null value
// is written as an empty string.
std::string writePlist(const Value& root);

}  // namespace eng
