#pragma once
// The characters the bitmap font must hold: a fixed base set (ASCII, kana, Japanese
// punctuation and full-width forms, the number units), every text of the settings,
// and every string literal of the game's sources.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

using Charset = std::set<char32_t>;

Charset baseCharset();
// Adds the characters of a UTF-8 text; line breaks, tabs and other controls are left out.
void addText(Charset& set, std::string_view utf8);
// The contents of the string literals of a C++ source (comments and character literals
// skipped; escapes decoded; raw strings kept as written).
std::vector<std::string> stringLiterals(std::string_view source);
// Adds the literals of every .h and .cpp under the folder (a missing folder adds nothing).
void addSourceLiterals(Charset& set, const std::filesystem::path& folder);

} // namespace artgen
