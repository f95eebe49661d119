/*
 * Answers questions about points of the screen by taking a world point back into the sprite's own
 * space, undoing its mirroring, and going on from there to a pixel of the untrimmed frame or of
 * the texture. The constructor reads the sprite's state once, so later moves, fades or frame
 * changes do not show in the answers. The pixels are borrowed from the texture and have to outlive
 * the sampler.
 */
#include "tools/screencheck/PictureSampler.h"

#include <cmath>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture.h"
#include "tools/screencheck/Geometry.h"

namespace screencheck {

PictureSampler::PictureSampler(const eng::Sprite& sprite)
    : _toWorld(sprite.getNodeToWorldTransform()), _toLocal(_toWorld.inverse()) {
    const eng::SpriteFrame* frame = sprite.getSpriteFrame();
    const eng::Texture* texture = sprite.getTexture();
    // Without a frame or a texture `_pixels` stays null and `_opacity` 0, so alphaAt gives 0 at
    // every point and framePixel gives nothing.
    if (frame == nullptr || texture == nullptr) return;
    _originalSize = frame->getOriginalSize();
    _picture = frame->getPictureRectInOriginal();
    _textureRect = frame->getRect();
    _rotated = frame->isRotated();
    _flipped = sprite.isFlippedX();
    _opacity = static_cast<float>(sprite.getDisplayedOpacity()) / 255.0f;
    _pixels = &texture->getPixels();
    _textureWidth = texture->getPixelsWide();
    _textureHeight = texture->getPixelsHigh();
    _worldBounds = sprite.convertToWorldSpace(sprite.getPictureRect());
}

std::optional<eng::Vec2> PictureSampler::framePixel(const eng::Vec2& world) const {
    if (_pixels == nullptr) return std::nullopt;
    eng::Vec2 local = _toLocal.apply(world);
    // Mirrors about the whole untrimmed width, so that an uneven trim ends up on the right side:
    // at width 100, x = 10 becomes 90.
    if (_flipped) local.x = _originalSize.width - local.x;
    if (local.x < 0 || local.y < 0 || local.x >= _originalSize.width || local.y >= _originalSize.height) {
        return std::nullopt;
    }
    // Local y grows upwards while frame pixels count downwards: at height 50, y = 10 gives 40.
    return eng::Vec2(local.x, _originalSize.height - local.y);
}

eng::Vec2 PictureSampler::worldPoint(const eng::Vec2& framePixel) const {
    eng::Vec2 local(framePixel.x, _originalSize.height - framePixel.y);
    if (_flipped) local.x = _originalSize.width - local.x;
    return _toWorld.apply(local);
}

eng::Rect PictureSampler::worldRect(const eng::Rect& framePixels) const {
    // All four corners are needed, since under a rotation two opposite ones no longer bound the
    // rect.
    const eng::Vec2 corners[] = {
        worldPoint(framePixels.origin),
        worldPoint(eng::Vec2(framePixels.getMaxX(), framePixels.getMinY())),
        worldPoint(eng::Vec2(framePixels.getMinX(), framePixels.getMaxY())),
        worldPoint(eng::Vec2(framePixels.getMaxX(), framePixels.getMaxY())),
    };
    return eng::Rect::around(corners);
}

float PictureSampler::textureAlphaAt(const eng::Vec2& world) const {
    if (_pixels == nullptr) return 0;
    eng::Vec2 local = _toLocal.apply(world);
    if (_flipped) local.x = _originalSize.width - local.x;
    // The trimmed margins are not on the texture; they count as transparent.
    if (!_picture.containsPoint(local)) return 0;
    // The picture's own pixel, from its top-left corner.
    const float u = local.x - _picture.getMinX();
    const float v = _picture.getMaxY() - local.y;
    // A turned frame lies on the texture turned clockwise: its row v is the texture's
    // column (height - v).
    const float tx = _rotated ? _textureRect.getMinX() + (_textureRect.size.height - v) : _textureRect.getMinX() + u;
    // With a turned frame 20 high at (0, 0), u = 3 and v = 5 read column 15 of row 3.
    const float ty = _rotated ? _textureRect.getMinY() + u : _textureRect.getMinY() + v;
    const int x = static_cast<int>(std::floor(tx));
    const int y = static_cast<int>(std::floor(ty));
    if (x < 0 || y < 0 || x >= _textureWidth || y >= _textureHeight) return 0;
    // Four bytes a pixel with the alpha last: x = 2, y = 1 on a texture 10 wide gives (10 + 2) * 4
    // + 3 = 51.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_textureWidth) + static_cast<size_t>(x)) * 4 + 3;
    if (at >= _pixels->size()) return 0;
    return static_cast<float>((*_pixels)[at]) / 255.0f;
}

}  // namespace screencheck
