/*
 * Converts one packed picture's geometry two ways: to the pixels it covers on the texture and to
 * its place in the untrimmed original.
 */
#include "engine/gfx/SpriteFrame.h"

namespace eng {

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize) {
    return RefPtr<SpriteFrame>::adopt(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

Rect SpriteFrame::getTextureRegion() const {
    if (!_rotated) return _rect;
    return Rect(_rect.origin, Size(_rect.size.height, _rect.size.width));
}

Rect SpriteFrame::getPictureRectInOriginal() const {
    // Centres the picture, then shifts it: 60 wide in an original of 100 with an offset of 5
    // starts at 25.
    return Rect((_originalSize.width - _rect.size.width) / 2 + _offset.x,
                (_originalSize.height - _rect.size.height) / 2 + _offset.y, _rect.size.width, _rect.size.height);
}

}  // namespace eng
