#pragma once
// An RGBA picture in memory (rows from the top, non-premultiplied alpha): the canvas
// every piece of generated art is drawn on and the page a sprite sheet is packed into.

#include <cstdint>
#include <vector>

namespace artgen {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);
    // A picture of that size without pixels: drawing on it changes nothing, which lets
    // the generator run a frame's drawing only to learn where it paints its texts.
    static Image sizeOnly(int width, int height);

    bool hasPixels() const { return !_pixels.empty(); }

    int width() const { return _width; }
    int height() const { return _height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    Rgba& at(int x, int y) { return _pixels[index(x, y)]; }
    const Rgba& at(int x, int y) const { return _pixels[index(x, y)]; }
    const std::vector<Rgba>& pixels() const { return _pixels; }

    // Lays `color` over the pixel with the given coverage (0..1), "source over"; nothing
    // on a size-only picture.
    void blendPixel(int x, int y, Rgba color, float coverage);
    // Copies `src` unchanged with its top-left corner at (x, y); used to pack pages.
    void copyFrom(const Image& src, int x, int y);
    // Lays `src` over this picture with its top-left corner at (x, y).
    void drawImage(const Image& src, int x, int y);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

} // namespace artgen
