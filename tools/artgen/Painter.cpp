/*
 * Draws antialiased shapes by signed distance. Each shape supplies its bounds and a function
 * giving the distance from a point to its edge, negative inside, and the shared paint loop turns
 * that distance into coverage and blends the pixels. Outlines fall out of the same distance,
 * shifted by half their width. A star is built as a polygon, while the gradient writes its rows
 * directly.
 */
#include "tools/artgen/Painter.h"

#include "tools/artgen/Color.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Spreads the edge over one pixel: distance 0 gives 0.5, -0.5 or less gives 1, and 0.5 or more
// gives 0.
float coverageAt(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float length(float x, float y) { return std::sqrt(x * x + y * y); }

float segmentDistance(Point p, Point a, Point b) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float pax = p.x - a.x, pay = p.y - a.y;
    const float len2 = bax * bax + bay * bay;
    // Position of the nearest point along the segment, held between its ends. A segment of zero
    // length is treated as the point a, which avoids dividing by zero.
    const float t = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pax - bax * t, pay - bay * t);
}

} // namespace

template <class Distance>
void Painter::paint(Bounds bounds, Distance distance, Rgba fill, std::optional<Outline> outline) {
    // blendPixel would ignore each pixel anyway; leaving here saves the distance work on size-only
    // pictures.
    if (!_image.hasPixels()) return;
    const float half = outline ? outline->width * 0.5f : 0.0f;
    // The bounds grow by the outer half of the outline plus a pixel for the soft edge, and are
    // then cut to the picture. A shape wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left - half - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top - half - 1)));
    const int x1 = std::min(_image.width() - 1, static_cast<int>(std::ceil(bounds.right + half + 1)));
    const int y1 = std::min(_image.height() - 1, static_cast<int>(std::ceil(bounds.bottom + half + 1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Measured at the pixel's centre, hence the half.
            const float d = distance(Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (outline) {
                // An opaque fill covers the inner half of the outline; with a see-through
                // fill only the band between the two edges is painted.
                const float outer = coverageAt(d - half), inner = coverageAt(d + half);
                // For an outline 4 wide, a point at distance 1 has outer 1 and inner 0 and takes
                // the outline colour; at -3 both are 1, so their difference is 0 and a transparent
                // shape stays empty there.
                _image.blendPixel(x, y, outline->color, fill.a == 0 ? outer - inner : outer);
                _image.blendPixel(x, y, fill, inner);
            } else {
                _image.blendPixel(x, y, fill, coverageAt(d));
            }
        }
}

void Painter::roundRect(float x, float y, float w, float h, float radius, Rgba fill, std::optional<Outline> outline) {
    // A radius above half the shorter side is reduced to it, which gives fully rounded ends.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float hx = w * 0.5f - r, hy = h * 0.5f - r;
    paint({x, y, x + w, y + h},
          [=](Point p) {
              // Measures from an inner rectangle shrunk by the radius, then takes the radius off.
              // For a 100 x 40 rectangle at the origin with radius 10, the point (50, 45) has qx
              // -40 and qy 15, so the result is 15 - 10 = 5, its distance below the edge.
              const float qx = std::fabs(p.x - cx) - hx;
              const float qy = std::fabs(p.y - cy) - hy;
              return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
          },
          fill, outline);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, Rgba fill, std::optional<Outline> outline) {
    paint({cx - rx, cy - ry, cx + rx, cy + ry},
          [=](Point p) {
              // An estimate of the distance to the edge, exact for a circle, where it reduces to
              // the distance from the centre minus the radius. Both radii must be non-zero.
              const float px = (p.x - cx) / rx, py = (p.y - cy) / ry;
              const float k0 = length(px, py);
              const float k1 = length(px / rx, py / ry);
              // At the centre the formula would divide zero by zero.
              if (k1 <= 0.0f) return -std::min(rx, ry);
              return k0 * (k0 - 1.0f) / k1;
          },
          fill, outline);
}

void Painter::polygon(const std::vector<Point>& points, Rgba fill, std::optional<Outline> outline) {
    if (points.size() < 3) return;
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    // Capturing the points by reference is enough because paint finishes with the function before
    // it returns.
    paint(b,
          [&points](Point p) {
              float best = 1e30f;
              bool inside = false;
              // j trails i and starts at the last point, so the closing edge is included without
              // repeating the first point.
              for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                  const Point a = points[i], c = points[j];
                  best = std::min(best, segmentDistance(p, a, c));
                  // Counts the edges crossed to the right of the point; an odd count means inside,
                  // whichever way the points run. The first test rejects horizontal edges, so the
                  // division never sees equal heights.
                  if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x)
                      inside = !inside;
              }
              return inside ? -best : best;
          },
          fill, outline);
}

void Painter::line(Point a, Point b, float width, Rgba color) {
    const float r = width * 0.5f;
    // Distance to the segment less half the width gives round ends that reach half the width past
    // a and b; equal ends give a dot.
    paint({std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r},
          [=](Point p) { return segmentDistance(p, a, b) - r; }, color, std::nullopt);
}

void Painter::star(float cx, float cy, float outerRadius, float innerRadius, int spikes, Rgba fill,
                   std::optional<Outline> outline) {
    std::vector<Point> points;
    for (int i = 0; i < spikes * 2; ++i) {
        // The first point is straight up, then outer and inner points alternate: 5 spikes make 10
        // points 36 degrees apart. Fewer than 2 spikes leave too few points for polygon, which
        // draws nothing.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(spikes) -
                            std::numbers::pi_v<float> * 0.5f;
        const float r = (i % 2 == 0) ? outerRadius : innerRadius;
        points.push_back({cx + std::cos(angle) * r, cy + std::sin(angle) * r});
    }
    polygon(points, fill, outline);
}

void Painter::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    if (!_image.hasPixels()) return;
    for (int row = 0; row < h; ++row) {
        // The first row is exactly top and the last exactly bottom; a single row takes top, which
        // avoids dividing by zero.
        const Rgba c = mix(top, bottom, h > 1 ? static_cast<float>(row) / static_cast<float>(h - 1) : 0.0f);
        for (int col = 0; col < w; ++col) _image.blendPixel(x + col, y + row, c, 1.0f);
    }
}

} // namespace artgen
