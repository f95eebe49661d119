#pragma once
// The newer bitmap font the fetch may have left in the writable directory
// ("newest_font.fnt" with its picture "newest_font.png"), which labels use in
// place of the shipped font once both files are there and the pair loads.

#include <string>

namespace NewestFont {

inline constexpr const char* kDescriptionFile = "newest_font.fnt";
inline constexpr const char* kPictureFile = "newest_font.png";

// The font a label asking for `fontFile` is drawn in: the newest pair when it is
// there and loads, else `fontFile`. A pair that does not load is named in one log
// line and not tried again until one of its files changes.
std::string fontFor(const std::string& fontFile);

}  // namespace NewestFont
