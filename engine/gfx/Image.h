#pragma once
// A picture in memory: RGBA8 pixels, row-major, top row first, four bytes a pixel.
// Decodes PNG files and bytes, encodes PNG with alpha, and copies sub-rects (the
// screenshot crop). It needs no video device: decoding and encoding work on plain
// surfaces, so it runs headless.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

class Image {
public:
    // The most pixels a picture may decode to (64 MiB of RGBA), checked against its
    // header before any pixel is decoded: the game's largest sheet holds under 3 million.
    static constexpr uint64_t kMostDecodedPixels = 4096 * 4096;

    // An empty picture (0 x 0).
    Image() = default;
    // `rgba` must hold width x height x 4 bytes; otherwise the picture stays empty.
    Image(int width, int height, std::vector<uint8_t> rgba);

    // The picture in a PNG file or in PNG bytes; nothing (and one log line) when the
    // file is missing, the data is not a whole PNG, or its header declares more pixels
    // than a picture may have (checked before any pixel is decoded).
    static std::optional<Image> decodeFile(const std::string& path);
    static std::optional<Image> decode(std::span<const uint8_t> bytes);

    // The width and height a PNG stream declares in its header, read without decoding
    // the pixels; nothing when the bytes do not start like a PNG.
    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    static std::optional<Dimensions> readPngDimensions(std::span<const uint8_t> header);
    // The same for the first bytes of a file.
    static std::optional<Dimensions> readPngDimensionsOfFile(const std::string& path);

    // Writes a PNG with alpha to `path`, through a temporary file and a rename so a
    // reader never sees half a picture; only a regular file or a new name is written
    // (engine/platform/FileReplace.h). False (and one log line) on failure.
    bool saveToFile(const std::string& path) const;
    // The same for RGBA8 pixels kept elsewhere (width x height x 4 bytes, top row
    // first), written without a copy.
    static bool savePixelsToFile(std::span<const uint8_t> rgba, int width, int height, const std::string& path);

    // The part of the picture inside (x, y, width, height), counted from the top-left
    // pixel; the rect is clipped to the picture.
    Image crop(int x, int y, int width, int height) const;

    bool isEmpty() const { return _width == 0 || _height == 0; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<uint8_t>& getPixels() const { return _pixels; }
    // The RGBA bytes of one pixel.
    const uint8_t* getPixel(int x, int y) const { return &_pixels[(static_cast<size_t>(y) * _width + x) * 4]; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace eng
