/*
 * Paints the creatures from simple shapes laid out in a space 100 units tall, with x counted from
 * the centre line. Each drawing function fits that space into its box once, and coordinates and
 * lengths then go through it, so one set of numbers serves every picture size. Shapes are painted
 * back to front, and a later one covers the outline of an earlier one where they meet. Reordering
 * the calls therefore changes which part appears in front.
 */
#include "tools/artgen/Creatures.h"

#include "tools/artgen/Color.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Unit space of a creature: 100 units tall, x from the centre line.
struct Space {
    Box box;
    float unit;
    float cx;
    float top;
    Point at(float ux, float uy) const { return {cx + ux * unit, top + uy * unit}; }
    float len(float u) const { return u * unit; }
};

// The smaller of the two scales wins, so the figure is never stretched. Spare height goes above it
// and the feet stay on the box's bottom edge: a 92 x 200 box with 92 width units gives unit 1 and
// a top 100 pixels down. The width units must cover the widest part; the boss's fists reach 43 + 9
// = 52 units from the centre, and its 108 allow 54.
Space spaceFor(Box box, float widthUnits) {
    const float unit = std::min(box.h / 100.0f, box.w / widthUnits);
    return {box, unit, box.x + box.w * 0.5f, box.y + box.h - 100.0f * unit};
}

std::vector<Point> points(const Space& s, std::initializer_list<std::pair<float, float>> pts) {
    std::vector<Point> v;
    for (auto [x, y] : pts) v.push_back(s.at(x, y));
    return v;
}

// The outline is a wider line under the coloured one, so both must be drawn together. Being
// opaque, the outline also cuts across whatever the limb overlaps.
void limb(Painter& p, const Space& s, Point a, Point b, float width, Rgba color, const Outline& ol) {
    p.line(a, b, s.len(width) + ol.width * 2, ol.color);
    p.line(a, b, s.len(width), color);
}

// Draws a pair mirrored about the space's centre line. For a head that is off centre, pass a copy
// of the space with its centre moved, as the enemy does. The look offset moves only the pupils and
// has no effect on crossed eyes.
void eyes(Painter& p, const Space& s, float y, float gap, float size, float lookX, bool crossed) {
    for (float ex : {-gap, gap}) {
        const Point e = s.at(ex, y);
        if (crossed) {
            const float r = s.len(size);
            p.line({e.x - r, e.y - r}, {e.x + r, e.y + r}, s.len(1.6f), palette::outline);
            p.line({e.x - r, e.y + r}, {e.x + r, e.y - r}, s.len(1.6f), palette::outline);
        } else {
            p.ellipse(e.x, e.y, s.len(size), s.len(size * 1.2f), palette::white, Outline{palette::outline, s.len(1)});
            p.ellipse(e.x + s.len(lookX), e.y, s.len(size * 0.5f), s.len(size * 0.6f), palette::outline);
        }
    }
}

} // namespace

void drawMascot(Painter& p, Mascot mascot, Box box) {
    const Space s = spaceFor(box, 92);
    // Outline width follows the height of the box, not the unit, so it does not thin out when a
    // narrow box makes the figure smaller.
    const Outline ol{palette::outline, outlineWidthFor(box.h)};
    if (mascot == Mascot::Fox) {
        const Rgba fur{240, 130, 40, 255}, light{255, 240, 220, 255};
        // Tail, body, legs, head with ears and a white muzzle.
        p.polygon(points(s, {{14, 80}, {36, 50}, {40, 70}, {30, 92}}), fur, ol);
        // The light patch repeats the upper corners of the tail so that it lies within it, and it
        // comes before the body, which may cover the tail's root.
        p.polygon(points(s, {{32, 58}, {36, 50}, {40, 62}}), light, ol);
        p.ellipse(s.at(0, 74).x, s.at(0, 74).y, s.len(20), s.len(20), fur, ol);
        p.ellipse(s.at(0, 78).x, s.at(0, 78).y, s.len(11), s.len(13), light);
        for (float lx : {-10.0f, 10.0f}) {
            const Point f = s.at(lx, 95);
            p.ellipse(f.x, f.y, s.len(8), s.len(5), shade(fur, 0.7f), ol);
        }
        // The ears go in before the head, whose ellipse hides their lower edges and joins them to
        // it.
        p.polygon(points(s, {{-24, 28}, {-18, 2}, {-6, 22}}), fur, ol);
        p.polygon(points(s, {{24, 28}, {18, 2}, {6, 22}}), fur, ol);
        p.polygon(points(s, {{-19, 22}, {-17, 8}, {-10, 20}}), shade(fur, 0.6f));
        p.polygon(points(s, {{19, 22}, {17, 8}, {10, 20}}), shade(fur, 0.6f));
        p.ellipse(s.at(0, 38).x, s.at(0, 38).y, s.len(25), s.len(20), fur, ol);
        p.ellipse(s.at(0, 46).x, s.at(0, 46).y, s.len(13), s.len(10), light);
        p.ellipse(s.at(0, 41).x, s.at(0, 41).y, s.len(3.5f), s.len(2.5f), palette::outline);
        eyes(p, s, 34, 10, 4, 0, false);
        // An ember on the tip of the tail, the game's namesake.
        p.ellipse(s.at(38, 48).x, s.at(38, 48).y, s.len(5), s.len(6), Rgba{255, 90, 40, 255}, ol);
        p.ellipse(s.at(38, 49).x, s.at(38, 49).y, s.len(2.5f), s.len(3), Rgba{255, 230, 80, 255});
    } else {
        const Rgba flame{255, 110, 40, 255}, core{255, 220, 80, 255};
        p.polygon(points(s, {{0, 2}, {14, 26}, {30, 60}, {26, 86}, {0, 98}, {-26, 86}, {-30, 60}, {-18, 36}, {-8, 22}}),
                  flame, ol);
        // The inner flame has no outline, so it reads as a glow within the body; the face is
        // painted on top of it.
        p.polygon(points(s, {{2, 30}, {16, 58}, {16, 82}, {0, 92}, {-16, 82}, {-16, 60}}), core);
        eyes(p, s, 64, 8, 4, 0, false);
        p.ellipse(s.at(0, 78).x, s.at(0, 78).y, s.len(5), s.len(3), palette::outline);
        // The hands sit at 26 units, near the edge of the body, and come last so that their
        // outlines stay whole.
        for (float hx : {-26.0f, 26.0f}) {
            const Point h = s.at(hx, 72);
            p.ellipse(h.x, h.y, s.len(6), s.len(6), flame, ol);
        }
    }
}

void drawEnemy(Painter& p, EnemyPose pose, Box box) {
    const Space s = spaceFor(box, 100);
    const Outline ol{palette::outline, outlineWidthFor(box.h)};
    // Hurt and Fallen share the pale skin, crossed eyes, dropped club and stars; only the sag
    // tells them apart.
    const bool down = pose == EnemyPose::Hurt || pose == EnemyPose::Fallen;
    const Rgba skin = down ? Rgba{150, 170, 150, 255} : Rgba{110, 170, 90, 255};
    const Rgba cloth{120, 70, 50, 255};
    // Units by which the body sinks while the feet stay at 92. The parts use different shares of
    // it so that they stay together.
    const float sag = pose == EnemyPose::Fallen ? 22.0f : (pose == EnemyPose::Hurt ? 8.0f : 0.0f);

    // Club (held in the front hand, on the right: the enemy faces right).
    Point hand = s.at(28, 62 + sag), clubEnd = s.at(36, 30 + sag);
    // These poses replace the hand and the club's end with fixed points; the arm and club below
    // are drawn between whatever points are left here, so a new pose needs only its own pair.
    if (pose == EnemyPose::WindUp) { hand = s.at(18, 40); clubEnd = s.at(2, 6); }
    if (pose == EnemyPose::Strike) { hand = s.at(32, 58); clubEnd = s.at(40, 90); }
    if (down) { hand = s.at(30, 86); clubEnd = s.at(38, 96); }
    limb(p, s, s.at(-18, 92), s.at(-12, 70 + sag * 0.5f), 10, shade(skin, 0.7f), ol);
    limb(p, s, s.at(14, 92), s.at(10, 70 + sag * 0.5f), 10, shade(skin, 0.7f), ol);
    // The torso gets shorter as it sinks: standing it runs from 44 to 78, fallen from 66 to about
    // 91, just above the feet.
    p.roundRect(s.at(-26, 44 + sag).x, s.at(0, 44 + sag).y, s.len(52), s.len(34 - sag * 0.4f), s.len(12), skin, ol);
    // The cloth sinks by 0.7 of the sag to stay at the torso's lower end: 64 to 76 standing, about
    // 79 to 91 fallen.
    p.roundRect(s.at(-26, 64 + sag * 0.7f).x, s.at(0, 64 + sag * 0.7f).y, s.len(52), s.len(12), s.len(4), cloth, ol);
    limb(p, s, s.at(-22, 52 + sag), s.at(-30, 70 + sag), 9, skin, ol);
    limb(p, s, s.at(20, 50 + sag), hand, 9, skin, ol);
    limb(p, s, hand, clubEnd, 6, palette::wood, ol);
    p.ellipse(clubEnd.x, clubEnd.y, s.len(9), s.len(9), shade(palette::wood, 0.8f), ol);

    // Head with ears, tusks and eyes looking right.
    const Point head = s.at(4, 28 + sag);
    p.polygon(points(s, {{-18, 24 + sag}, {-32, 14 + sag}, {-14, 18 + sag}}), skin, ol);
    p.polygon(points(s, {{22, 24 + sag}, {36, 14 + sag}, {18, 18 + sag}}), skin, ol);
    p.ellipse(head.x, head.y, s.len(21), s.len(18), skin, ol);
    // A second space that moves with the head: y = 30 in it is the head's centre, so the eyes at
    // 26 sit 4 units above the centre in every pose. The tusks use it too.
    Space face = s;
    face.cx = head.x;
    face.top = head.y - s.len(30);
    eyes(p, face, 26, 7, 4, down ? 0.0f : 1.5f, down);
    p.polygon(points(face, {{-4, 40}, {0, 40}, {-2, 45}}), palette::white, Outline{palette::outline, s.len(0.8f)});
    p.polygon(points(face, {{6, 40}, {10, 40}, {8, 45}}), palette::white, Outline{palette::outline, s.len(0.8f)});
    if (pose == EnemyPose::Strike) {
        // Just under the club's end at (40, 90), so the two must be moved together.
        const Point hit = s.at(40, 92);
        p.star(hit.x, hit.y, s.len(12), s.len(6), 8, Rgba{255, 230, 60, 255}, ol);
    }
    if (down) {
        for (float dx : {-20.0f, 24.0f}) {
            // With the head's centre at 28 and its radius 18, y = 10 is the top of the head, and
            // the sag keeps the stars level with it.
            const Point puff = s.at(dx, 10 + sag);
            p.star(puff.x, puff.y, s.len(6), s.len(3), 5, palette::gold, Outline{palette::outline, s.len(0.8f)});
        }
    }
}

void drawBoss(Painter& p, Box box) {
    const Space s = spaceFor(box, 108);
    const Outline ol{palette::outline, outlineWidthFor(box.h) * 0.9f};
    const Rgba hide{140, 50, 90, 255}, armour{70, 60, 80, 255}, horn{240, 230, 200, 255};
    limb(p, s, s.at(-18, 96), s.at(-16, 70), 14, shade(hide, 0.7f), ol);
    limb(p, s, s.at(18, 96), s.at(16, 70), 14, shade(hide, 0.7f), ol);
    p.roundRect(s.at(-32, 38).x, s.at(0, 38).y, s.len(64), s.len(40), s.len(14), hide, ol);
    p.polygon(points(s, {{-26, 42}, {26, 42}, {20, 70}, {-20, 70}}), armour, ol);
    p.star(s.at(0, 54).x, s.at(0, 54).y, s.len(8), s.len(4), 6, Rgba{230, 50, 50, 255}, ol);
    // Multiplying x by the side mirrors the arm, fist and shoulder plate, so they are written
    // once. They come after the torso and armour and lie over both.
    for (float side : {-1.0f, 1.0f}) {
        limb(p, s, s.at(side * 30, 44), s.at(side * 42, 68), 12, hide, ol);
        const Point fist = s.at(side * 43, 72);
        p.ellipse(fist.x, fist.y, s.len(9), s.len(9), shade(hide, 0.85f), ol);
        p.polygon(points(s, {{side * 22, 40}, {side * 38, 36}, {side * 34, 46}}), armour, ol);
    }
    // Horned head with glowing eyes and a fanged grin.
    p.polygon(points(s, {{-16, 16}, {-34, 2}, {-24, 20}}), horn, ol);
    p.polygon(points(s, {{16, 16}, {34, 2}, {24, 20}}), horn, ol);
    p.ellipse(s.at(0, 24).x, s.at(0, 24).y, s.len(22), s.len(18), hide, ol);
    for (float ex : {-9.0f, 9.0f}) {
        const Point e = s.at(ex, 20);
        p.polygon({{e.x - s.len(6), e.y - s.len(3)}, {e.x + s.len(6), e.y - s.len(1) * (ex < 0 ? -1.0f : 3.0f)},
                   {e.x, e.y + s.len(3)}},
                  Rgba{255, 230, 60, 255}, Outline{palette::outline, s.len(1)});
    }
    p.roundRect(s.at(-11, 30).x, s.at(0, 30).y, s.len(22), s.len(7), s.len(2), palette::outline);
    // The fangs end at 35, inside the mouth, which reaches down to 37.
    for (float fx : {-7.0f, 0.0f, 7.0f})
        p.polygon(points(s, {{fx - 2.5f, 30}, {fx + 2.5f, 30}, {fx, 35}}), palette::white);
}

} // namespace artgen
