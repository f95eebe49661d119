#pragma once
// How much of a sprite's picture is at a point of the screen: the alpha of its texture
// there (trimmed, turned and mirrored frames included) times its displayed opacity, as
// the renderer draws it. Made once per sprite, then asked at many points.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace screencheck {

class PictureSampler {
public:
    explicit PictureSampler(const eng::Sprite& sprite);

    // 0 (nothing drawn there) to 1 (opaque), at a point in world coordinates.
    float alphaAt(const eng::Vec2& world) const { return textureAlphaAt(world) * _opacity; }
    // The same, leaving the displayed opacity out: how much of the picture is there.
    float textureAlphaAt(const eng::Vec2& world) const;
    // Where a world point falls in the frame's own picture, in its pixels from the
    // top-left corner of the untrimmed picture; nothing outside it.
    std::optional<eng::Vec2> framePixel(const eng::Vec2& world) const;
    // The world point of a pixel of the frame's picture (from its top-left corner), and
    // the world rect round a rect of them.
    eng::Vec2 worldPoint(const eng::Vec2& framePixel) const;
    eng::Rect worldRect(const eng::Rect& framePixels) const;

    // The world rect round the picture.
    const eng::Rect& worldBounds() const { return _worldBounds; }

private:
    eng::AffineTransform _toWorld;
    eng::AffineTransform _toLocal;
    eng::Size _originalSize;
    eng::Rect _picture;  // where the packed picture lies in the content, unmirrored
    eng::Rect _textureRect;
    bool _rotated = false;
    bool _flipped = false;
    float _opacity = 0;
    const std::vector<uint8_t>* _pixels = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    eng::Rect _worldBounds;
};

}  // namespace screencheck
