/*
 * Draws a clipped part of a sprite that it holds without adding it as a child. The setters just
 * store values; each draw derives the shown rect afresh from percentage, midpoint and rate,
 * multiplies the gauge's colour with the sprite's, and has the sprite build the quad under the
 * gauge's transform.
 */
#include "engine/gfx/ProgressTimer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Treats both values as fractions of 255; adding 127 rounds to the nearest, so 255 with 128 gives
// 128.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((unsigned{a} * b + 127) / 255); }

// The shown span of one axis of length `length`: a share of it, placed around the
// midpoint.
void shownSpan(float length, float midpoint, float rate, float fraction, float& start, float& size) {
    const float m = std::clamp(midpoint, 0.0f, 1.0f);
    // At rate 0 the share stays 1, at rate 1 it equals the fraction. Length 200, midpoint 0.5,
    // rate 1 and fraction 0.25 give a size of 50 starting at 75.
    const float share = 1 - std::clamp(rate, 0.0f, 1.0f) * (1 - fraction);
    start = m * (1 - share) * length;
    size = share * length;
}

}  // namespace

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) { return createWithInit<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    _sprite = sprite;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(sprite->getContentSize());
    return Node::init();
}

void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressTimer::getShownRect() const {
    const Size size = _sprite->getContentSize();
    const float fraction = _percentage / 100;
    Rect shown;
    shownSpan(size.width, _midpoint.x, _barChangeRate.x, fraction, shown.origin.x, shown.size.width);
    shownSpan(size.height, _midpoint.y, _barChangeRate.y, fraction, shown.origin.y, shown.size.height);
    return shown;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    const Color3B own = getDisplayedColor();
    const Color3B sprite = _sprite->getDisplayedColor();
    const Color4B tint(multiply(own.r, sprite.r), multiply(own.g, sprite.g), multiply(own.b, sprite.b),
                       multiply(getDisplayedOpacity(), _sprite->getDisplayedOpacity()));
    if (auto quad = _sprite->makeQuad(transform, getShownRect(), tint)) renderer.drawTexturedQuad(*quad);
}

void ProgressTimer::collectTextures(std::unordered_set<const Texture*>& used) const {
    // The sprite is not a child, so its texture has to be reported here.
    if (_sprite) _sprite->collectTextures(used);
    Node::collectTextures(used);
}

}  // namespace eng
