#pragma once
// A node that shows one picture: a sprite frame, or a rect of a texture.
//
// Its content size is the frame's original size, its anchor the centre. It draws one
// textured quad tinted by its displayed colour and opacity; a trimmed frame sits at
// its offset inside the content, and `setFlippedX` mirrors the picture (not the
// children). Made from a file, a frame name, a frame or a texture; a missing file or
// frame gives null.

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite : public Node {
public:
    // A sprite without a picture: it draws nothing until it is given one.
    static RefPtr<Sprite> create();
    // The picture in the file at `path` (through the texture cache).
    static RefPtr<Sprite> create(const std::string& path);
    // The frame of that name in the sprite frame cache.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture, or the rect of it given in texture pixels (origin top-left).
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    static RefPtr<Sprite> createWithTexture(Texture* texture, const Rect& rect);

    bool init() override;
    bool init(SpriteFrame* frame);

    // Shows the frame; the content size becomes its original size. A null frame
    // changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }

    // Shows the rect of the current texture, in texture pixels with the origin at the
    // top-left (clipped to the texture); the content size becomes the rect's size.
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    void collectTextures(std::unordered_set<const Texture*>& used) const override;

    // Where the picture lies in the content (local space, y up), flipping included.
    Rect getPictureRect() const;
    // The quad that shows the part of the picture inside `clip` (local space) under
    // `transform`, tinted by `tint`; nothing when that part is empty or there is no
    // texture.
    std::optional<TexturedQuad> makeQuad(const AffineTransform& transform, const Rect& clip, Color4B tint) const;

private:
    RefPtr<SpriteFrame> _frame;
    bool _flippedX = false;
};

}  // namespace eng
