#pragma once
// UTF-8 text as code points: decoding, encoding, counting, and cutting a string to a
// byte budget without splitting a character.
//
// Decoding never reads past the end of the input. Each ill-formed sequence
// (a stray continuation byte, a truncated or overlong sequence, a surrogate, a value
// above U+10FFFF) becomes one U+FFFD for each maximal invalid subpart, as Unicode
// recommends; decoding then goes on with the next byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One step of decoding: the code point that starts at `text[pos]` (which must be
// inside the text), with `pos` moved past the bytes it took (1 to 4).
char32_t decodeNext(std::string_view text, size_t& pos);

std::u32string decode(std::string_view text);

// Code points that are not Unicode scalar values (surrogates, above U+10FFFF) are
// written as U+FFFD.
void append(std::string& out, char32_t codePoint);
std::string encode(std::u32string_view codePoints);

// The number of code points `decode` gives.
size_t countCodePoints(std::string_view text);

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character
// boundary (an ill-formed byte counts as a character of its own).
std::string_view truncateToBytes(std::string_view text, size_t maxBytes);

}  // namespace eng::utf8
