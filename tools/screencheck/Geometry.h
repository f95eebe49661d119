#pragma once
// Boxes around points, for the checks that compare what different nodes cover.

#include "engine/base/Types.h"

namespace screencheck {

// Grows the smallest axis-aligned rect holding every point added to it.
class Bounds {
public:
    void add(const eng::Vec2& point);
    bool isEmpty() const { return _empty; }
    // An empty rect at the origin while nothing was added.
    eng::Rect rect() const;

private:
    bool _empty = true;
    float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
};

// Whether two rects share more than an edge (crossings under half a pixel do not count).
bool overlaps(const eng::Rect& a, const eng::Rect& b);

}  // namespace screencheck
