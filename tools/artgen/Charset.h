#pragma once
// The characters the bitmap font must hold: a fixed base set (ASCII, kana, Japanese
// punctuation and full-width forms, the number units, the few texts the game's code
// shows itself) and every text of the settings.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

using Charset = std::set<char32_t>;

Charset baseCharset();
// Adds the characters of a UTF-8 text; line breaks, tabs and other controls are left out.
void addText(Charset& set, std::string_view utf8);

} // namespace artgen
