#pragma once
// Colour helpers for the generated art: parsing "#rrggbb", hues, shading and greying.

#include "tools/artgen/Image.h"

#include <string_view>

namespace artgen {

// "#rrggbb" or "#rrggbbaa"; anything else is an error (std::invalid_argument).
Rgba parseHexColor(std::string_view text);
// Hue in degrees, saturation and value in 0..1.
Rgba fromHsv(float hueDegrees, float saturation, float value, std::uint8_t alpha = 255);
// Multiplies the colour channels (factor < 1 darkens, > 1 lightens towards white).
Rgba shade(Rgba color, float factor);
Rgba mix(Rgba a, Rgba b, float t);
// The same brightness without colour: what a locked or unavailable thing looks like.
Rgba greyed(Rgba color);
Rgba withAlpha(Rgba color, std::uint8_t alpha);

namespace palette {
inline constexpr Rgba outline{40, 28, 24, 255};
inline constexpr Rgba white{255, 255, 255, 255};
inline constexpr Rgba black{0, 0, 0, 255};
inline constexpr Rgba skin{255, 218, 185, 255};
inline constexpr Rgba gold{244, 196, 48, 255};
inline constexpr Rgba wood{150, 96, 52, 255};
inline constexpr Rgba iron{120, 126, 138, 255};
inline constexpr Rgba red{220, 40, 40, 255};
inline constexpr Rgba green{46, 170, 70, 255};
inline constexpr Rgba transparent{0, 0, 0, 0};
} // namespace palette

} // namespace artgen
