/*
 * Parses, mixes and recolours 8-bit RGBA values. The arithmetic is done in float and returns to
 * bytes through one helper that rounds and clamps, so a channel pushed out of range sticks at 0 or
 * 255 and does not wrap round.
 */
#include "tools/artgen/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The length test comes first, so empty text is refused before its first character is read.
// "#ff8000" becomes 255, 128, 0 and keeps the preset alpha of 255; a digit pair at the end
// replaces it.
Rgba parseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("colour is not #rrggbb: " + std::string(text));
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, n = 0; i < text.size(); i += 2, ++n) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour is not #rrggbb: " + std::string(text));
        bytes[n] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Rgba fromHsv(float hueDegrees, float saturation, float value, std::uint8_t alpha) {
    // The double fmod brings negative hues into range: -30 becomes 330, which is sector 5.5 and
    // lands in the default case. Hue 90 at full saturation and value is sector 1.5 with x = 0.5,
    // giving 128, 255, 0.
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return Rgba{toByte((r + m) * 255.0f), toByte((g + m) * 255.0f), toByte((b + m) * 255.0f), alpha};
}

// Above 1 the excess is the share of white: factor 1.5 turns a channel of 100 into 178, and 2 or
// more gives plain white. Alpha is kept.
Rgba shade(Rgba color, float factor) {
    if (factor <= 1.0f)
        return Rgba{toByte(color.r * factor), toByte(color.g * factor), toByte(color.b * factor), color.a};
    return mix(color, Rgba{255, 255, 255, color.a}, std::min(factor - 1.0f, 1.0f));
}

// Alpha is blended like the colour channels, so both ends need the alpha the result should have.
Rgba mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return toByte(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return Rgba{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba greyed(Rgba color) {
    // The weighted brightness is squeezed into 70..223: black becomes 70 and white 0.6 * 255 + 70
    // = 223, so greyed art has neither deep blacks nor full white.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const std::uint8_t v = toByte(luma * 0.6f + 70.0f);
    return Rgba{v, v, v, color.a};
}

Rgba withAlpha(Rgba color, std::uint8_t alpha) { return Rgba{color.r, color.g, color.b, alpha}; }

} // namespace artgen
