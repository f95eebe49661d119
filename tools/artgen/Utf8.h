#pragma once
// UTF-8 to code points and back, for captions, the font's character set and its ids.

#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t codePoint);

} // namespace artgen
