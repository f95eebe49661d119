/*
 * Lays out and paints centred, multi-line text. Drawing first settles a font size, then places the
 * glyphs while growing one bounding box, then hands the box to the sink, and only after that
 * touches pixels. Placement and painting are separate because the outlines of the whole text must
 * be down before the first letter is filled. The measuring method serves both the shrinking and
 * the centring of each line, so the two agree on widths.
 */
#include "tools/artgen/Caption.h"

#include "tools/artgen/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

// The loop runs one step past the last character so that the final line is pushed without a
// closing '\n'. Empty text gives one empty line, and "a\n" gives "a" and an empty line. The views
// point into the caller's text.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

// Coverage of the glyph widened by `radius` pixels (a disc-shaped dilation).
float dilatedCoverage(const Glyph& g, int x, int y, int radius) {
    // Takes the strongest coverage inside the disc; (x, y) may lie outside the glyph, which is how
    // the outline grows past its edges. With radius 2 the offset (2, 0) counts (4 <= 4) but (2, 1)
    // does not (5 > 4).
    int best = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius) continue;
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= g.width || sy >= g.height) continue;
            best = std::max(best, static_cast<int>(g.coverage[static_cast<std::size_t>(sy * g.width + sx)]));
        }
    return static_cast<float>(best) / 255.0f;
}

} // namespace

int Caption::measure(std::string_view text, int pixelSize) {
    int widest = 0;
    for (std::string_view line : splitLines(text)) {
        int w = 0;
        for (char32_t cp : decodeUtf8(line)) w += _glyphs.render(cp, pixelSize).advance;
        widest = std::max(widest, w);
    }
    return widest;
}

void Caption::draw(Image& image, std::string_view text, const CaptionStyle& style, float cx, float cy) {
    // Shrinks one pixel at a time and stops at 8, so a long text can still end up wider than the
    // limit.
    int size = style.pixelSize;
    while (style.maxWidth > 0 && size > 8 && static_cast<float>(measure(text, size)) > style.maxWidth) --size;
    const std::vector<std::string_view> lines = splitLines(text);
    // Size 24 gives 28.8, rounded to 29; two lines then make a block of 58 that starts 29 above
    // cy.
    const int lineHeight = static_cast<int>(std::lround(size * 1.2));
    const int ascent = _glyphs.ascender(size);
    const float blockTop = cy - static_cast<float>(lineHeight * static_cast<int>(lines.size())) * 0.5f;
    const int pad = style.outlineColor ? style.outlineWidth : 0;

    struct Placed {
        Glyph glyph;
        int x, y;
    };
    std::vector<Placed> placed;
    // The box starts inside out, so the first visible glyph sets it, and a text that leaves no
    // mark keeps right <= left and is not recorded.
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const int width = measure(lines[li], size);
        int penX = static_cast<int>(std::lround(cx - static_cast<float>(width) * 0.5f));
        const int baseline = static_cast<int>(std::lround(blockTop)) + static_cast<int>(li) * lineHeight +
                             (lineHeight - size) / 2 + ascent;
        for (char32_t cp : decodeUtf8(lines[li])) {
            Glyph g = _glyphs.render(cp, size);
            const int ox = penX + g.left, oy = baseline - g.top;
            penX += g.advance;
            // The pen has already moved on, so a space takes up its width though it has nothing to
            // paint.
            if (g.width <= 0 || g.height <= 0) continue;
            left = std::min(left, std::max(0, ox - pad));
            top = std::min(top, std::max(0, oy - pad));
            right = std::max(right, std::min(image.width(), ox + g.width + pad));
            bottom = std::max(bottom, std::min(image.height(), oy + g.height + pad));
            placed.push_back({std::move(g), ox, oy});
        }
    }
    // Must stay ahead of the pixel check below, or size-only pictures would record nothing.
    if (_sink != nullptr && right > left && bottom > top)
        _sink->push_back({std::string(text), left, top, right - left, bottom - top});
    if (!image.hasPixels()) return;

    // Outline pass under the text pass, so neighbouring letters never cover each other's fill.
    for (int pass = style.outlineColor ? 0 : 1; pass < 2; ++pass) {
        for (const Placed& p : placed) {
            const Glyph& g = p.glyph;
            for (int y = -pad; y < g.height + pad; ++y)
                for (int x = -pad; x < g.width + pad; ++x) {
                    if (pass == 0) {
                        image.blendPixel(p.x + x, p.y + y, *style.outlineColor, dilatedCoverage(g, x, y, pad));
                    } else if (x >= 0 && y >= 0 && x < g.width && y < g.height) {
                        const float c = static_cast<float>(g.coverage[static_cast<std::size_t>(y * g.width + x)]) / 255.0f;
                        image.blendPixel(p.x + x, p.y + y, style.color, c);
                    }
                }
        }
    }
}

} // namespace artgen
