/*
 * Makes textures from a PNG file or an image in memory, and moves file-backed ones between a
 * decoded and an undecoded state. Creation from a file reads only its dimensions; getPixels
 * decodes on demand through decodePixels, and releasePixels goes back. The pixels and their flag
 * are mutable, so this happens on const textures too, while size and id stay as constructed.
 */
#include "engine/gfx/Texture.h"

#include <atomic>

#include "engine/base/Log.h"

namespace eng {
namespace {
std::atomic<uint64_t> nextUniqueId{1};
}  // namespace

Texture::Texture(std::string path, int width, int height)
    : _path(std::move(path)), _width(width), _height(height), _uniqueId(nextUniqueId.fetch_add(1)) {}

RefPtr<Texture> Texture::createWithFile(const std::string& fullPath) {
    const std::optional<Image::Dimensions> size = Image::readPngDimensionsOfFile(fullPath);
    if (!size) {
        log("Texture: not a readable PNG file: %s", fullPath.c_str());
        return nullptr;
    }
    // Checked before any pixel is decoded: 8192 a side passes, 8193 does not.
    if (size->width > kMaxSide || size->height > kMaxSide) {
        log("Texture: %s is %dx%d, more than %d pixels a side", fullPath.c_str(), size->width, size->height, kMaxSide);
        return nullptr;
    }
    return RefPtr<Texture>::adopt(new Texture(fullPath, size->width, size->height));
}

RefPtr<Texture> Texture::createWithImage(Image image) {
    if (image.isEmpty()) return nullptr;
    auto texture = RefPtr<Texture>::adopt(new Texture({}, image.getWidth(), image.getHeight()));
    texture->_image = std::move(image);
    // Keeps getPixels from decoding the empty path over the given image.
    texture->_decoded = true;
    return texture;
}

const std::vector<uint8_t>& Texture::getPixels() const {
    if (!_decoded) decodePixels();
    return _image.getPixels();
}

void Texture::releasePixels() const {
    // With no path there is nothing to decode the pixels from again.
    if (_path.empty() || !_decoded) return;
    _image = Image();
    _decoded = false;
}

void Texture::decodePixels() const {
    // Set before the outcome is known, so a failed decode is not retried until the pixels are
    // released.
    _decoded = true;
    std::optional<Image> image = Image::decodeFile(_path);
    if (image && image->getWidth() == _width && image->getHeight() == _height) {
        _image = std::move(*image);
        return;
    }
    if (image) log("Texture: %s no longer has its size %dx%d", _path.c_str(), _width, _height);
    _image = Image(_width, _height, std::vector<uint8_t>(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4));
}

bool Texture::containsPixelRect(const Rect& rect) const {
    // Negative sizes are tested apart, since their far edges could still pass the limits below.
    return rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.size.width >= 0 && rect.size.height >= 0 &&
           rect.getMaxX() <= static_cast<float>(_width) && rect.getMaxY() <= static_cast<float>(_height);
}

}  // namespace eng
