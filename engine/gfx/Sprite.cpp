/*
 * Shows a sprite frame as a single textured quad. Textures and texture rects are wrapped in a
 * frame first, so sizing, flipping and drawing all work from the frame. To draw, the frame's
 * trimmed picture is placed inside the content, intersected with a clip rect and mapped back to
 * texture pixels.
 */
#include "engine/gfx/Sprite.h"

#include "engine/base/Log.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace eng {
namespace {
// The frame showing `rect` of the texture, clipped to the texture.
RefPtr<SpriteFrame> frameOfTextureRect(Texture* texture, const Rect& rect) {
    // On a texture 100 wide, a rect at x 90 with width 20 is cut to width 10, and the sprite's
    // content size becomes the cut size too.
    return SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize()).intersection(rect));
}
}  // namespace

RefPtr<Sprite> Sprite::create() { return createWithInit<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& path) {
    TextureCache* cache = TextureCache::getInstance();
    const RefPtr<Texture> texture = cache ? cache->addImage(path) : nullptr;
    return texture ? createWithTexture(texture) : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = cache ? cache->getSpriteFrameByName(name) : nullptr;
    return frame ? createWithInit<Sprite>(frame) : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame given");
        return nullptr;
    }
    return createWithInit<Sprite>(frame);
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    // The size is read before the overload below can reject a null texture, hence the test here.
    return createWithTexture(texture, Rect(Vec2::ZERO, texture ? texture->getContentSize() : Size::ZERO));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    return createWithInit<Sprite>(frameOfTextureRect(texture, rect));
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

bool Sprite::init(SpriteFrame* frame) {
    // A null frame still succeeds and leaves a sprite without a picture.
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _frame = frame;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    Texture* texture = getTexture();
    if (!texture) {
        log("Sprite: setTextureRect on a sprite without a texture");
        return;
    }
    // The new frame is untrimmed and unturned, so an offset or rotation of the former frame no
    // longer applies.
    setSpriteFrame(frameOfTextureRect(texture, rect));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    const std::optional<TexturedQuad> quad =
        makeQuad(transform, getPictureRect(), Color4B(getDisplayedColor(), getDisplayedOpacity()));
    if (quad) renderer.drawTexturedQuad(*quad);
}

void Sprite::collectTextures(std::unordered_set<const Texture*>& used) const {
    if (const Texture* texture = getTexture()) used.insert(texture);
    Node::collectTextures(used);
}

Rect Sprite::getPictureRect() const {
    if (!_frame) return Rect::ZERO;
    Rect picture = _frame->getPictureRectInOriginal();
    // Mirrors the picture's place within the original width: in 100 units, a picture from 10 to 40
    // moves to 60 to 90.
    if (_flippedX) picture.origin.x = _frame->getOriginalSize().width - picture.getMaxX();
    return picture;
}

std::optional<TexturedQuad> Sprite::makeQuad(const AffineTransform& transform, const Rect& clip, Color4B tint) const {
    if (!getTexture()) return std::nullopt;
    const Rect picture = getPictureRect();
    const Rect shown = picture.intersection(clip);
    if (shown.size.width <= 0 || shown.size.height <= 0) return std::nullopt;

    // The shown part in the picture's own pixels: origin top-left, before flipping.
    const float fromLeft = shown.getMinX() - picture.getMinX();
    const float toRight = shown.getMaxX() - picture.getMinX();
    // Flipped, the left of the shown part comes from the right of the picture: with 0 to 10 shown
    // of a picture 30 wide, x0 is 20.
    const float x0 = _flippedX ? picture.size.width - toRight : fromLeft;
    // Local y points up but texture rows run down, so the row is measured between the top edges.
    const float y0 = picture.getMaxY() - shown.getMaxY();
    const float width = shown.size.width;
    const float height = shown.size.height;

    TexturedQuad quad;
    quad.texture = getTexture();
    const Rect& rect = _frame->getRect();
    // For a rotated frame the source has its sides swapped. With a rect at (100, 50) of 30 by 20,
    // the top 5 rows of the picture are read from (115, 50) with a size of 5 by 30.
    quad.rotated = _frame->isRotated();
    // Turned clockwise, the picture's row y lies in the texture's column (h - y).
    quad.source = quad.rotated ? Rect(rect.getMinX() + (rect.size.height - (y0 + height)), rect.getMinY() + x0,
                                      height, width)
                               : Rect(rect.getMinX() + x0, rect.getMinY() + y0, width, height);
    quad.flipX = _flippedX;
    quad.corners = quadCornersOf(transform, shown);
    quad.tint = tint;
    return quad;
}

}  // namespace eng
