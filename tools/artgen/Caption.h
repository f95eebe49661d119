#pragma once
// Draws text (Japanese or ASCII, several lines split at '\n') into the art, centred on
// a point, shrunk until it fits a width, with an optional outline for legibility.

#include "tools/artgen/GlyphRasterizer.h"
#include "tools/artgen/Image.h"

#include <optional>
#include <string_view>

namespace artgen {

struct CaptionStyle {
    int pixelSize = 24;
    Rgba color{255, 255, 255, 255};
    std::optional<Rgba> outlineColor;
    int outlineWidth = 2;
    float maxWidth = 0; // 0: no limit
};

class Caption {
public:
    explicit Caption(GlyphRasterizer& glyphs) : _glyphs(glyphs) {}

    // Centres the block of lines on (cx, cy).
    void draw(Image& image, std::string_view text, const CaptionStyle& style, float cx, float cy);
    // Width in pixels of the widest line at the given size.
    int measure(std::string_view text, int pixelSize);

private:
    GlyphRasterizer& _glyphs;
};

} // namespace artgen
