#pragma once
// A gauge over a sprite: it shows the part of the sprite that its percentage (0 to 100)
// says. As a bar, the shown part grows from the midpoint (a normalised point of the
// sprite) along the axes the bar change rate selects: rate (1, 0) with midpoint (0, 0)
// is a horizontal bar that empties toward the left edge. Percentages outside 0..100
// are clamped. The sprite is drawn by the gauge and is not one of its children.

#include "engine/core/Node.h"
#include "engine/gfx/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    // Null (and one log line) without a sprite.
    static RefPtr<ProgressTimer> create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Where the bar grows from; (0, 0) by default.
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    // Per axis, 1 grows the bar along it and 0 keeps it whole; (1, 0) by default.
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // 0 by default.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    Sprite* getSprite() const { return _sprite.get(); }
    // The part of the sprite's content shown (local space, y up).
    Rect getShownRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    void collectTextures(std::unordered_set<const Texture*>& used) const override;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::BAR;
    Vec2 _midpoint{0, 0};
    Vec2 _barChangeRate{1, 0};
    float _percentage = 0;
};

}  // namespace eng
