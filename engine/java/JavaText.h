#pragma once
// Text as Java holds it: UTF-16. The game's strings are UTF-8; these convert
// between the two, characters outside the basic plane included (they become
// surrogate pairs, which JNI's "modified UTF-8" calls would mangle). Malformed
// UTF-8 is read as `utf8::decodeNext` reads it (U+FFFD for each maximal invalid
// subpart); an unpaired surrogate becomes U+FFFD.

#include <string>
#include <string_view>

namespace eng {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace eng
