#pragma once
// Where and how the home screen's characters walk: the courtyard walkers and the
// units of a class panel draw their targets in an area of their parent, stand in
// front of those above them (z-order) and are drawn larger the lower they stand.
// Every number comes from a fresh random unsigned 32-bit draw ("mod" is the unsigned
// remainder).

#include <cstdint>

struct WalkArea {
    uint32_t xSpan;
    int xOffset;
    uint32_t ySpan;
    int zBase;          // z-order = zBase - y
    int scaleOriginY;   // scale = 1 + (scaleOriginY - y) x scalePerUnit
    double scalePerUnit;

    int drawX(uint32_t r) const { return static_cast<int>(r % xSpan) + xOffset; }
    int drawY(uint32_t r) const { return static_cast<int>(r % ySpan); }
    int zOrderAt(int y) const { return zBase - y; }
    float scaleAt(int y) const { return static_cast<float>((scaleOriginY - y) * scalePerUnit + 1.0); }
};

// Courtyard walkers: X -40 to 539, Y 0 to 279; scale 1.2 at the bottom.
inline constexpr WalkArea kCourtyardArea{580, -40, 280, 550, 280, 0.0007142857};
// Panel units: X -60 to 519, Y 0 to 49; scale 0.804 at the top.
inline constexpr WalkArea kPanelArea{580, -60, 50, 150, 0, 0.004};

// A character leaves to the right on an odd draw, to the left on an even one.
inline int exitX(uint32_t r) { return (r % 2 == 1) ? 840 : -200; }
// The pause after a walk: 0.0 to 4.9 s.
inline float pauseSeconds(uint32_t r) { return static_cast<float>(r % 50) / 10.0f; }
// A walk or an exit: 3.0 to 7.9 s.
inline float walkSeconds(uint32_t r) { return static_cast<float>(r % 50 + 30) / 10.0f; }
