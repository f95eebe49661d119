/*
 * Implements the canvas's blending and copying. Drawing that leaves the picture is clipped pixel
 * by pixel, so callers may pass positions outside it. Pictures without pixels are skipped on
 * either side of a copy.
 */
#include "tools/artgen/Image.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Image::Image(int width, int height)
    : _width(width), _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Image Image::sizeOnly(int width, int height) {
    // The pixel vector stays empty while the size is set, so contains() still answers true; at()
    // must not be called on such a picture.
    Image image;
    image._width = width;
    image._height = height;
    return image;
}

void Image::blendPixel(int x, int y, Rgba color, float coverage) {
    if (!contains(x, y) || !hasPixels()) return;
    const float srcA = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a) / 255.0f;
    // Also keeps outA above zero for the division below.
    if (srcA <= 0.0f) return;
    Rgba& dst = at(x, y);
    const float dstA = static_cast<float>(dst.a) / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        const float v = (static_cast<float>(s) * srcA + static_cast<float>(d) * dstA * (1.0f - srcA)) / outA;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    // White at half coverage over opaque black gives 127.5 per channel, stored as 128, with alpha
    // 255.
    dst = Rgba{channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b),
               static_cast<std::uint8_t>(std::lround(outA * 255.0f))};
}

void Image::copyFrom(const Image& src, int x, int y) {
    if (!hasPixels() || !src.hasPixels()) return;
    // Replaces alpha too: a transparent source pixel clears what was there.
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx)
            if (contains(x + sx, y + sy)) at(x + sx, y + sy) = src.at(sx, sy);
}

void Image::drawImage(const Image& src, int x, int y) {
    if (!src.hasPixels()) return;
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            const Rgba& p = src.at(sx, sy);
            // The source alpha goes in as coverage with the colour made opaque, so it counts once.
            blendPixel(x + sx, y + sy, Rgba{p.r, p.g, p.b, 255}, static_cast<float>(p.a) / 255.0f);
        }
}

} // namespace artgen
