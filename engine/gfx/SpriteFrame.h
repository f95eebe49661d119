#pragma once
// One picture on a texture: the rect it occupies, whether the sheet packed it turned,
// and how it sits in the original picture it was trimmed from.
//
// `rect` is in texture pixels with the origin at the top-left, and its size is the
// picture's own (unturned) size. A rotated frame is stored turned 90 degrees
// clockwise, so on the texture it covers rect.size.height x rect.size.width pixels
// from rect.origin (see `getTextureRegion`). `offset` is how far the centre of the
// packed picture lies from the centre of the original (y up), and `originalSize` the
// size before trimming: a sprite showing the frame has that content size.
// A frame without a texture stands for an empty picture of its size.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/gfx/Texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // The untrimmed, unturned picture `rect` of the texture.
    static RefPtr<SpriteFrame> create(Texture* texture, const Rect& rect);
    static RefPtr<SpriteFrame> create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                      const Size& originalSize);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    // The pixels the picture covers on the texture (the rect with its size swapped
    // when rotated).
    Rect getTextureRegion() const;
    // Where the packed picture lies in the original one, in its local space (origin at
    // the bottom-left, y up).
    Rect getPictureRectInOriginal() const;

private:
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
        : _texture(texture), _rect(rect), _rotated(rotated), _offset(offset), _originalSize(originalSize) {}

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace eng
