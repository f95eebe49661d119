#pragma once
// Anti-aliased vector shapes on an Image: the brush of the placeholder art.
// Coordinates are in pixels from the picture's top-left corner, y pointing down.
// Every shape takes a fill and an optional outline centred on its edge, so the art
// keeps a clear silhouette when the game tints it black.

#include "tools/artgen/Image.h"

#include <optional>
#include <vector>

namespace artgen {

struct Point {
    float x = 0;
    float y = 0;
};

struct Outline {
    Rgba color;
    float width = 3.0f;
};

class Painter {
public:
    explicit Painter(Image& image) : _image(image) {}

    Image& image() { return _image; }

    void roundRect(float x, float y, float w, float h, float radius, Rgba fill,
                   std::optional<Outline> outline = std::nullopt);
    void ellipse(float cx, float cy, float rx, float ry, Rgba fill, std::optional<Outline> outline = std::nullopt);
    void polygon(const std::vector<Point>& points, Rgba fill, std::optional<Outline> outline = std::nullopt);
    // A thick segment with round ends.
    void line(Point a, Point b, float width, Rgba color);
    // A regular star with `spikes` points.
    void star(float cx, float cy, float outerRadius, float innerRadius, int spikes, Rgba fill,
              std::optional<Outline> outline = std::nullopt);
    // Fills a plain rectangle with a top-to-bottom blend of two colours (no outline, no anti-aliasing).
    void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);

private:
    struct Bounds {
        float left, top, right, bottom;
    };
    // Paints a shape given by its signed distance (negative inside) over its bounds.
    template <class Distance>
    void paint(Bounds bounds, Distance distance, Rgba fill, std::optional<Outline> outline);

    Image& _image;
};

} // namespace artgen
