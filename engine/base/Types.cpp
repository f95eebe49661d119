/*
 * Defines the shared constants and the geometry too long for the header. Transforms compose
 * through concat, and applyToRect maps corners and bounds them with Rect::around.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// These constants have constant initialisers, so they are ready before dynamic initialisation in
// other files runs.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};

const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Rect Rect::intersection(const Rect& o) const {
    const float x0 = std::max(getMinX(), o.getMinX());
    const float y0 = std::max(getMinY(), o.getMinY());
    const float x1 = std::min(getMaxX(), o.getMaxX());
    const float y1 = std::min(getMaxY(), o.getMaxY());
    // Touching edges count as no overlap here, although intersectsRect accepts them: x ranges
    // 0..10 and 10..15 give a zero-sized rect at x 10.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::concat(const AffineTransform& in) const {
    AffineTransform r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    // The inner offset passes through this transform's linear part: scale(2, 2) applied after
    // translation(10, 0) gives tx 20, while the reverse order gives 10.
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

Rect Rect::around(std::span<const Vec2> points) {
    if (points.empty()) return Rect();
    // Seeded from the first point, since starting at zero would pull the origin into the result.
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& point : points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed because rotation can make any of them an extreme. A 10 by 20
    // rect at the origin turned by 90 degrees becomes about 20 by 10 at (0, -10).
    const Vec2 corners[] = {apply(r.origin), apply(Vec2(r.getMaxX(), r.getMinY())), apply(Vec2(r.getMinX(), r.getMaxY())),
                            apply(Vec2(r.getMaxX(), r.getMaxY()))};
    return Rect::around(corners);
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens an axis, such as scale(0, 1), has no inverse and yields the
    // identity. The test is exact, so a tiny determinant still divides.
    if (det == 0) return IDENTITY;
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives tx -5, which
    // takes 12 back to 1.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scale(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(radians);
    const float co = std::cos(radians);
    // Clockwise with y up: (1, 0) turns towards (0, -1).
    AffineTransform t;
    // Float rounding leaves a and d slightly off zero at 90 degrees, so compare results with a
    // tolerance.
    t.a = co;
    t.b = -s;
    t.c = s;
    t.d = co;
    return t;
}

}  // namespace eng
