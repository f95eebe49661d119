#pragma once
// Draws text (Japanese or ASCII, several lines split at '\n') into the art, centred on
// a point, shrunk until it fits a width, with an optional outline for legibility.
// It can also tell where it painted: the screen check must know which pictures carry
// text of their own, so that nothing is laid over it.

#include "tools/artgen/GlyphRasterizer.h"
#include "tools/artgen/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct CaptionStyle {
    int pixelSize = 24;
    Rgba color{255, 255, 255, 255};
    std::optional<Rgba> outlineColor;
    int outlineWidth = 2;
    float maxWidth = 0; // 0: no limit
};

// A text painted into a picture and the pixels its letters (outline included) cover,
// from the picture's top-left corner, clipped to the picture.
struct PaintedText {
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PaintedText&) const = default;
};

class Caption {
public:
    explicit Caption(GlyphRasterizer& glyphs) : _glyphs(glyphs) {}

    // Centres the block of lines on (cx, cy). On a size-only picture it paints nothing
    // but still records where it would have.
    void draw(Image& image, std::string_view text, const CaptionStyle& style, float cx, float cy);
    // Width in pixels of the widest line at the given size.
    int measure(std::string_view text, int pixelSize);

    // From now on every draw that leaves a mark appends where to `sink`; null stops.
    void recordInto(std::vector<PaintedText>* sink) { _sink = sink; }

private:
    GlyphRasterizer& _glyphs;
    std::vector<PaintedText>* _sink = nullptr;
};

} // namespace artgen
