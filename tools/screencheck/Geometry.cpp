#include "tools/screencheck/Geometry.h"

#include <algorithm>

namespace screencheck {
namespace {

// Edges that touch, or cross by less than this (in design pixels), do not count.
constexpr float kTolerance = 0.5f;

}  // namespace

void Bounds::add(const eng::Vec2& point) {
    if (_empty) {
        _minX = _maxX = point.x;
        _minY = _maxY = point.y;
        _empty = false;
        return;
    }
    _minX = std::min(_minX, point.x);
    _maxX = std::max(_maxX, point.x);
    _minY = std::min(_minY, point.y);
    _maxY = std::max(_maxY, point.y);
}

eng::Rect Bounds::rect() const { return eng::Rect(_minX, _minY, _maxX - _minX, _maxY - _minY); }

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > kTolerance &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > kTolerance;
}

}  // namespace screencheck
