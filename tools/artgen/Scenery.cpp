/*
 * Paints a landscape from back to front: sky, then stars and moon or clouds, then two rows of
 * hills, then the meadow. Later shapes cover earlier ones, so the order of the calls is part of
 * the picture. Sizes scale with the box, apart from the stars, whose radius is in pixels.
 */
#include "tools/artgen/Scenery.h"

#include "tools/artgen/Color.h"

#include <cmath>

namespace artgen {

void drawLandscape(Painter& p, Box box, Sky sky, float horizon) {
    Rgba top{110, 180, 240, 255}, bottom{200, 230, 250, 255}, hills{120, 170, 120, 255}, meadow{140, 200, 100, 255};
    if (sky == Sky::Dusk) { top = {70, 60, 140, 255}; bottom = {250, 160, 110, 255}; hills = {90, 90, 110, 255}; meadow = {100, 130, 80, 255}; }
    if (sky == Sky::Night) { top = {12, 16, 40, 255}; bottom = {50, 50, 100, 255}; hills = {30, 40, 60, 255}; meadow = {40, 60, 50, 255}; }
    const int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
    const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    const int horizonY = static_cast<int>(box.h * horizon);
    p.verticalGradient(x, y, w, horizonY, top, bottom);
    if (sky == Sky::Night) {
        // A fixed scatter of stars (a tiny LCG keeps them the same on every run).
        std::uint32_t seed = 12345u;
        // Uses bits 8 to 23 of the state, since the lowest bits of such a generator repeat after
        // very few steps. Each star takes three numbers in the order x, y, radius; an added or
        // moved call shifts all the stars after it.
        auto next = [&seed] { seed = seed * 1103515245u + 12345u; return (seed >> 8) & 0xFFFFu; };
        // One star per 2500 square pixels of sky: 480 x 160 gives 30.
        const int count = w * horizonY / 2500;
        for (int i = 0; i < count; ++i) {
            const float sx = box.x + static_cast<float>(next() % static_cast<unsigned>(w));
            const float sy = box.y + static_cast<float>(next() % static_cast<unsigned>(std::max(horizonY, 1)));
            const float r = 0.8f + static_cast<float>(next() % 100) / 60.0f;
            p.ellipse(sx, sy, r, r, Rgba{255, 255, 220, 220});
        }
        p.ellipse(box.x + box.w * 0.8f, box.y + box.h * horizon * 0.25f, box.w * 0.06f, box.w * 0.06f,
                  Rgba{255, 250, 210, 255});
    } else {
        for (int i = 0; i < 3; ++i) {
            const float cx = box.x + box.w * (0.2f + 0.3f * static_cast<float>(i));
            const float cy = box.y + box.h * horizon * (0.25f + 0.12f * static_cast<float>(i % 2));
            // Three overlapping puffs make a cloud, the middle one raised by 2% of the box width.
            for (float dx : {-0.05f, 0.0f, 0.05f})
                p.ellipse(cx + dx * box.w, cy + (dx == 0.0f ? -box.w * 0.02f : 0.0f), box.w * 0.06f, box.w * 0.04f,
                          withAlpha(palette::white, 200));
        }
    }
    // Two rows of hills, then the meadow.
    const float hy = box.y + static_cast<float>(horizonY);
    for (int i = -1; i <= 4; ++i)
        p.ellipse(box.x + box.w * 0.25f * static_cast<float>(i), hy + box.h * 0.02f, box.w * 0.2f, box.h * 0.08f,
                  shade(hills, 0.85f));
    // The front row sits lower and is lighter than the back row, whose tops stay visible above it.
    for (int i = -1; i <= 3; ++i)
        p.ellipse(box.x + box.w * (0.33f * static_cast<float>(i) + 0.15f), hy + box.h * 0.04f, box.w * 0.25f,
                  box.h * 0.07f, hills);
    // Starts at the centre line of the front hills and hides their lower halves. With box.y 0,
    // height 320 and horizon 0.5 it starts at 172 and is 148 high, ending exactly at 320.
    p.verticalGradient(x, static_cast<int>(hy + box.h * 0.04f), w, h - horizonY - static_cast<int>(box.h * 0.04f),
                       meadow, shade(meadow, 0.7f));
}

} // namespace artgen
