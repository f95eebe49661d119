/*
 * Converts between UTF-8 bytes and code points, with decodeNext as the one place where input bytes
 * are judged. decode, countCodePoints and truncateToBytes all loop over it with a position of
 * their own, so they agree on where characters start and on how ill-formed input is split up. In
 * the other direction, encode hands append one code point at a time. Nothing is remembered between
 * calls.
 */
#include "engine/base/Utf8.h"

#include <cstdint>

namespace eng::utf8 {
namespace {

// The allowed range of the second byte after a given lead byte; the narrower ranges
// exclude overlong forms, surrogates and values above U+10FFFF.
struct SecondByteRange {
    uint8_t low;
    uint8_t high;
};

SecondByteRange secondByteRange(uint8_t lead) {
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
    }
}

// How many bytes a sequence with this lead byte has; 0 for a byte that cannot lead.
int sequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

char32_t decodeNext(std::string_view text, size_t& pos) {
    const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The position moves on before the lead is judged, so even a byte that cannot lead is used up
    // and the callers' loops always end.
    const uint8_t lead = byteAt(pos++);
    const int length = sequenceLength(lead);
    if (length == 1) return lead;
    if (length == 0) return kReplacementCharacter;

    // The mask keeps the payload bits of the lead. For E2 82 AC the length is 3, the mask 0xFF >>
    // 4 = 0x0F and the start value 2; the loop then makes it 0x82 and 0x20AC.
    char32_t codePoint = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const uint8_t byte = byteAt(pos);
        const SecondByteRange range = i == 1 ? secondByteRange(lead) : SecondByteRange{0x80, 0xBF};
        // The offending byte is not consumed: it may start the next character.
        if (byte < range.low || byte > range.high) return kReplacementCharacter;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++pos;
    }
    return codePoint;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // Each step takes at least one byte, so the result never outgrows this.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(decodeNext(text, pos));
    return out;
}

void append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

size_t countCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) decodeNext(text, pos);
    return count;
}

std::string_view truncateToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t boundary = 0;
    for (size_t pos = 0; pos < text.size();) {
        decodeNext(text, pos);
        // With "a€" (4 bytes) and maxBytes 3, pos becomes 1 and then 4, so boundary stays at 1 and
        // only "a" is kept.
        if (pos > maxBytes) break;
        boundary = pos;
    }
    return text.substr(0, boundary);
}

}  // namespace eng::utf8
