#pragma once
// A picture the renderer draws from: RGBA8 pixels of a known size, with an id that a
// rendering backend keys its uploads by.
//
// A texture made from a file knows its size at once (from the PNG header) and
// decodes its pixels the first time they are asked for, then keeps them until they
// are released (once a renderer holds its own copy, or when no scene shows the
// texture any more); asked for again, they are decoded again. A texture made from
// pixels keeps them for its whole life. Sizes are in pixels; a pixel is one design
// unit, so the content size has the same numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/gfx/Image.h"

namespace eng {

class Texture : public Ref {
public:
    // No texture is larger a side: no device draws more, and a picture that claims more
    // (a damaged or hostile download) would ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    // The PNG file at `fullPath`; null (and one log line) when it is missing, is not a
    // PNG or is larger than kMaxSide a side.
    static RefPtr<Texture> createWithFile(const std::string& fullPath);
    // The pixels of `image`; null for an empty image.
    static RefPtr<Texture> createWithImage(Image image);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }

    // Width x height x 4 bytes, top row first. A file that no longer decodes to the
    // size it declared gives transparent pixels (and one log line).
    const std::vector<uint8_t>& getPixels() const;
    // Whether the pixels are in memory now.
    bool hasPixels() const { return _decoded; }
    // Frees the decoded pixels of a texture made from a file; the next getPixels
    // decodes the file again. Nothing for a texture made from pixels.
    void releasePixels() const;

    // Unique among all textures of the process, never reused.
    uint64_t getUniqueId() const { return _uniqueId; }
    // The file it was made from; empty for a texture made from pixels.
    const std::string& getPath() const { return _path; }

    // Whether a rect in texture pixels (origin top-left) lies wholly on the texture.
    bool containsPixelRect(const Rect& rect) const;

private:
    Texture(std::string path, int width, int height);
    void decodePixels() const;

    std::string _path;
    int _width;
    int _height;
    uint64_t _uniqueId;
    mutable Image _image;
    mutable bool _decoded = false;
};

}  // namespace eng
