/*
 * Draws the characters, their class tools, the padlock and the star row from plain shapes.
 * drawFigure picks the class colours, greys them if asked, and sets up a FigureSpace that scales
 * and mirrors figure units into pixels. It then paints from back to front: cape, legs, back arm,
 * body, head, hat, crown, tool, front arm, badge. There is no depth other than this order, so
 * moving a step changes what covers what. drawClassTool can also be called without a figure, and
 * for that reason works in fractions of its own size instead of figure units.
 */
#include "tools/artgen/Figure.h"

#include "tools/artgen/Color.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {

namespace {

// Maps figure units (a 100-unit tall character, x from its centre line, negative x
// towards the way it faces) to picture pixels.
struct FigureSpace {
    // dir is 1 when facing left and -1 when facing right, and it flips x only. With cx 50, unit 2
    // and dir -1, at(-10, 20) gives x 70 and y top + 40. Lengths are never mirrored, so shapes
    // that need a left edge must find it themselves.
    float cx, top, unit, dir;
    Point at(float ux, float uy) const { return {cx + ux * unit * dir, top + uy * unit}; }
    float len(float u) const { return u * unit; }
};

Rgba tone(Rgba c, bool grey) { return grey ? greyed(c) : c; }

// Paints over a head that is already drawn, centred on (0, 30) with radii 16 and 15, so the shapes
// here mostly sit above y 25. The accent and body colours arrive already greyed if the figure is
// locked.
void drawHat(Painter& p, const FigureSpace& s, int cls, Rgba accent, Rgba body, Outline ol) {
    auto poly = [&](std::initializer_list<std::pair<float, float>> pts, Rgba fill) {
        std::vector<Point> v;
        for (auto [x, y] : pts) v.push_back(s.at(x, y));
        p.polygon(v, fill, ol);
    };
    switch (cls) {
    case 1: // pointed hat
        poly({{-19, 20}, {19, 20}, {6, -2}, {2, 0}}, accent);
        break;
    case 2: { // round helmet with a visor
        const Point c = s.at(0, 25);
        p.ellipse(c.x, c.y, s.len(17), s.len(13), shade(accent, 0.8f), ol);
        // The visor runs from -18 to only 4, so it sits on the side the character faces and turns
        // with it.
        poly({{-18, 24}, {4, 24}, {4, 28}, {-18, 28}}, palette::iron);
        break;
    }
    case 3: // cat ears
        poly({{-14, 22}, {-6, 18}, {-13, 8}}, body);
        poly({{6, 18}, {14, 22}, {13, 8}}, body);
        break;
    case 4: // horns
        poly({{-12, 19}, {-6, 17}, {-16, 4}}, Rgba{245, 240, 220, 255});
        poly({{6, 17}, {12, 19}, {16, 4}}, Rgba{245, 240, 220, 255});
        break;
    case 5: { // halo
        const Point c = s.at(0, 9);
        // A transparent fill with a thick gold outline leaves just a ring.
        p.ellipse(c.x, c.y, s.len(13), s.len(4), palette::transparent, Outline{palette::gold, s.len(3)});
        break;
    }
    case 6: // top hat
        poly({{-20, 19}, {20, 19}, {20, 22}, {-20, 22}}, palette::black);
        poly({{-12, 19}, {12, 19}, {11, 3}, {-11, 3}}, Rgba{40, 40, 48, 255});
        poly({{-12, 15}, {12, 15}, {12, 18}, {-12, 18}}, accent);
        break;
    case 7: { // antenna
        p.line(s.at(0, 16), s.at(-4, 3), s.len(2.5f), ol.color);
        const Point b = s.at(-4, 3);
        // The ball is drawn after the rod so that it hides the rod's end.
        p.ellipse(b.x, b.y, s.len(4), s.len(4), accent, ol);
        break;
    }
    case 8: // spiky crest
        poly({{-14, 20}, {-10, 6}, {-5, 16}, {0, 2}, {5, 16}, {10, 6}, {14, 20}}, accent);
        break;
    case 9: { // ribbon on the side of the head
        poly({{2, 16}, {14, 8}, {14, 22}}, accent);
        poly({{2, 16}, {-8, 8}, {-8, 22}}, accent);
        // The knot goes on last to cover the point (2, 16) where the two loops meet.
        const Point k = s.at(2, 15);
        p.ellipse(k.x, k.y, s.len(3), s.len(3), shade(accent, 0.8f), ol);
        break;
    }
    case 10: { // chef hat
        // Three puffs of radius 8 stand 8 units apart, so they overlap into one cloud. The band
        // drawn afterwards hides their lower edges.
        for (float x : {-8.0f, 0.0f, 8.0f}) {
            const Point c = s.at(x, 9);
            p.ellipse(c.x, c.y, s.len(8), s.len(8), palette::white, ol);
        }
        poly({{-11, 10}, {11, 10}, {11, 20}, {-11, 20}}, palette::white);
        break;
    }
    // Any number without a case of its own ends up here too, so a new class needs a case above or
    // it will wear the sprout.
    default: { // 11: leaf sprout
        p.line(s.at(0, 16), s.at(0, 6), s.len(2), ol.color);
        const Point l = s.at(-6, 6), r = s.at(6, 5);
        p.ellipse(l.x, l.y, s.len(7), s.len(3.5f), Rgba{90, 190, 80, 255}, ol);
        p.ellipse(r.x, r.y, s.len(6), s.len(3), Rgba{120, 210, 90, 255}, ol);
        break;
    }
    }
}

} // namespace

// Class 1 gets hue 0, class 2 about 32.7 and class 11 about 327.3; class 12 would wrap round to 0.
// Numbers start at 1, as 0 would give a negative hue.
float classHue(int classNumber) { return static_cast<float>((classNumber - 1) % kClassCount) * 360.0f / kClassCount; }
Rgba classBodyColor(int classNumber) {
    // Alternate brightness so that neighbouring hues stay apart.
    return fromHsv(classHue(classNumber), 0.75f, classNumber % 2 == 1 ? 0.9f : 0.66f);
}
// The accent lies 40 degrees past the body hue, so class 11 passes about 367.3 to fromHsv, more
// than a full turn.
Rgba classAccentColor(int classNumber) { return fromHsv(classHue(classNumber) + 40.0f, 0.55f, 0.98f); }

// A height of 90 gives a width of 2. Heights under 67.5 stay at 1.5, so lines do not vanish in
// small icons, and heights over 270 stay at 6.
float outlineWidthFor(float height) { return std::clamp(height / 45.0f, 1.5f, 6.0f); }

void drawFigure(Painter& painter, Caption& caption, const FigureLook& look, Box box) {
    const bool grey = look.greyedOut;
    const Rgba body = tone(classBodyColor(look.classNumber), grey);
    const Rgba accent = tone(classAccentColor(look.classNumber), grey);
    const Rgba skin = tone(palette::skin, grey);
    const Rgba gold = tone(palette::gold, grey);
    const Rgba legs = shade(body, 0.55f);
    // The figure is 100 units tall and is allowed 70 units of width, and the tighter side sets the
    // scale. A box of 70 x 200 gives unit 1 and a top 100 pixels down, so spare height is left
    // above the head and the feet stay on the bottom edge.
    const float unit = std::min(box.h / 100.0f, box.w / 70.0f);
    const FigureSpace s{box.x + box.w * 0.5f, box.y + box.h - 100.0f * unit, unit, look.facingLeft ? 1.0f : -1.0f};
    const Outline ol{palette::outline, outlineWidthFor(box.h)};
    auto poly = [&](std::initializer_list<std::pair<float, float>> pts, Rgba fill) {
        std::vector<Point> v;
        for (auto [x, y] : pts) v.push_back(s.at(x, y));
        painter.polygon(v, fill, ol);
    };

    // The cape is painted first so that everything else covers it. Its hem runs from -4 to 30,
    // trailing behind the character.
    if (look.level >= 3) poly({{-14, 46}, {14, 46}, {30, 90}, {-4, 90}}, tone(shade(accent, 0.7f), grey));

    // Legs and feet (the feet point the way the character faces).
    painter.line(s.at(-7, 70), s.at(-9, 92), s.len(10) + ol.width * 2, ol.color);
    painter.line(s.at(7, 70), s.at(9, 92), s.len(10) + ol.width * 2, ol.color);
    // The same strokes again, narrower by two outline widths, leave a dark rim on both sides. Both
    // dark strokes come first so that neither leg's rim cuts into the other leg's colour.
    painter.line(s.at(-7, 70), s.at(-9, 92), s.len(10), legs);
    painter.line(s.at(7, 70), s.at(9, 92), s.len(10), legs);
    for (float fx : {-13.0f, 5.0f}) {
        const Point f = s.at(fx, 95);
        painter.ellipse(f.x, f.y, s.len(8), s.len(4.5f), shade(legs, 0.7f), ol);
    }

    // Back arm, body, sash.
    painter.line(s.at(13, 50), s.at(19, 66), s.len(8) + ol.width * 2, ol.color);
    painter.line(s.at(13, 50), s.at(19, 66), s.len(8), shade(body, 0.8f));
    const Point bodyTop = s.at(-17, 44);
    // roundRect needs the left edge, but for a figure facing right the point at -17 is the right
    // one. Taking the smaller x of the two sides works for both directions.
    painter.roundRect(std::min(bodyTop.x, s.at(17, 44).x), bodyTop.y, s.len(34), s.len(31), s.len(9), body, ol);
    if (look.level >= 2) painter.line(s.at(-14, 47), s.at(13, 71), s.len(4), gold);

    // Head with eyes and mouth on the facing side.
    const Point head = s.at(0, 30);
    painter.ellipse(head.x, head.y, s.len(16), s.len(15), skin, ol);
    // Both eyes lie at negative x, which shows which way the head is turned.
    for (float ex : {-10.0f, -2.0f}) {
        const Point e = s.at(ex, 28);
        painter.ellipse(e.x, e.y, s.len(2.2f), s.len(3), palette::outline);
    }
    const Point cheek = s.at(-12, 35);
    painter.ellipse(cheek.x, cheek.y, s.len(3), s.len(2), tone(Rgba{240, 120, 120, 160}, grey));
    painter.line(s.at(-9, 37), s.at(-4, 37), s.len(1.6f), palette::outline);
    drawHat(painter, s, look.classNumber, accent, body, ol);
    // The crown is an addition to the class hat and not a replacement, so it is drawn over it.
    if (look.level >= 4) {
        poly({{-9, 10}, {9, 10}, {10, 0}, {5, 5}, {0, -2}, {-5, 5}, {-10, 0}}, gold);
    }

    // Front arm holding the class tool.
    const Point hand = s.at(-25, 61);
    // The tool comes before the arm and hand so that the fingers close over its handle. Its centre
    // is 6 units above the hand, which puts the grip in its lower half. It gets a position but no
    // direction, so tools look the same whichever way the figure faces.
    drawClassTool(painter, look.classNumber, hand.x, hand.y - s.len(6), s.len(34), grey);
    painter.line(s.at(-13, 50), hand, s.len(8) + ol.width * 2, ol.color);
    painter.line(s.at(-13, 50), hand, s.len(8), shade(body, 0.9f));
    painter.ellipse(hand.x, hand.y, s.len(4.5f), s.len(4.5f), skin, ol);

    if (look.showLevelBadge) {
        const Point badge = s.at(3, 60);
        const float r = s.len(8);
        painter.ellipse(badge.x, badge.y, r, r, gold, ol);
        CaptionStyle digit;
        // The digit is 1.5 times the badge radius but at least 8 pixels: a radius of 8 gives 12,
        // while a radius of 4 would give 6 and is raised to 8.
        digit.pixelSize = std::max(8, static_cast<int>(r * 1.5f));
        digit.color = palette::outline;
        caption.draw(painter.image(), std::to_string(look.level), digit, badge.x, badge.y);
    }
}

void drawClassTool(Painter& p, int cls, float cx, float cy, float size, bool grey) {
    // In a figure the tool is 34 units, and 34 x 2.5 = 85 is close to the figure's 100, so the
    // tool's outline nearly matches the body's.
    const Outline ol{palette::outline, outlineWidthFor(size * 2.5f)};
    const Rgba accent = tone(classAccentColor(cls), grey);
    const Rgba wood = tone(palette::wood, grey);
    const Rgba iron = tone(palette::iron, grey);
    const Rgba gold = tone(palette::gold, grey);
    const float h = size * 0.5f;
    // Offsets are fractions of the size from the centre: (0, -0.5) is the top and (0, 0.5) the
    // bottom. The shapes therefore scale with the size.
    auto pt = [&](float fx, float fy) { return Point{cx + fx * size, cy + fy * size}; };
    // Draws a dark line and a narrower coloured one on top, since a line has no outline of its
    // own.
    auto stick = [&](Point a, Point b, float w, Rgba c) {
        p.line(a, b, w + ol.width * 2, ol.color);
        p.line(a, b, w, c);
    };
    // At size 34 this is about 3 pixels; under about 22 the minimum of 2 takes over.
    const float thin = std::max(2.0f, size * 0.09f);
    switch (cls) {
    case 1: // staff with an orb
        stick(pt(0, 0.5f), pt(0, -0.3f), thin, wood);
        p.ellipse(cx, cy - h * 0.75f, size * 0.16f, size * 0.16f, accent, ol);
        break;
    case 2: // sword
        p.polygon({pt(-0.07f, 0.15f), pt(0.07f, 0.15f), pt(0.05f, -0.42f), pt(0, -0.5f), pt(-0.05f, -0.42f)},
                  tone(Rgba{220, 228, 236, 255}, grey), ol);
        stick(pt(-0.2f, 0.17f), pt(0.2f, 0.17f), thin, gold);
        stick(pt(0, 0.2f), pt(0, 0.45f), thin, wood);
        break;
    case 3: { // bow
        std::vector<Point> arc;
        // Thirteen points go from -90 to 90 degrees. The ends fall at (0.1, -0.5) and (0.1, 0.5)
        // and the middle at (-0.15, 0), so the bow bulges left and the string can join the first
        // and last points.
        for (int i = 0; i <= 12; ++i) {
            const float a = -std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / 12.0f;
            arc.push_back(pt(-std::cos(a) * 0.25f + 0.1f, std::sin(a) * 0.5f));
        }
        for (std::size_t i = 0; i + 1 < arc.size(); ++i) stick(arc[i], arc[i + 1], thin, wood);
        p.line(arc.front(), arc.back(), std::max(1.0f, thin * 0.4f), tone(palette::white, grey));
        break;
    }
    case 4: // hammer
        stick(pt(0, 0.5f), pt(0, -0.25f), thin, wood);
        p.roundRect(cx - size * 0.25f, cy - size * 0.5f, size * 0.5f, size * 0.25f, size * 0.04f, iron, ol);
        break;
    case 5: // book
        p.roundRect(cx - size * 0.3f, cy - size * 0.35f, size * 0.6f, size * 0.7f, size * 0.05f, accent, ol);
        p.roundRect(cx - size * 0.2f, cy - size * 0.22f, size * 0.4f, size * 0.12f, 1.0f, tone(palette::white, grey));
        break;
    case 6: // shield with a cross
        p.polygon({pt(-0.3f, -0.4f), pt(0.3f, -0.4f), pt(0.3f, 0.05f), pt(0, 0.45f), pt(-0.3f, 0.05f)}, accent, ol);
        p.line(pt(0, -0.3f), pt(0, 0.3f), thin, gold);
        p.line(pt(-0.2f, -0.1f), pt(0.2f, -0.1f), thin, gold);
        break;
    case 7: // wrench
        stick(pt(0, 0.5f), pt(0, -0.2f), thin * 1.3f, iron);
        p.ellipse(cx, cy - size * 0.32f, size * 0.18f, size * 0.18f, iron, ol);
        p.roundRect(cx - size * 0.06f, cy - size * 0.52f, size * 0.12f, size * 0.2f, 1.0f, palette::transparent);
        p.ellipse(cx, cy - size * 0.46f, size * 0.07f, size * 0.1f, tone(palette::white, grey));
        break;
    case 8: // spear
        stick(pt(0, 0.5f), pt(0, -0.3f), thin, wood);
        p.polygon({pt(-0.1f, -0.28f), pt(0.1f, -0.28f), pt(0, -0.55f)}, iron, ol);
        break;
    case 9: // flower
        stick(pt(0, 0.5f), pt(0, -0.2f), thin, tone(Rgba{70, 160, 60, 255}, grey));
        // Five petals stand 72 degrees apart round the top of the stem. The gold centre follows
        // the loop because it has to cover their inner edges.
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 5.0f;
            p.ellipse(cx + std::cos(a) * size * 0.13f, cy - size * 0.32f + std::sin(a) * size * 0.13f, size * 0.1f,
                      size * 0.1f, accent, ol);
        }
        p.ellipse(cx, cy - size * 0.32f, size * 0.08f, size * 0.08f, gold, ol);
        break;
    case 10: // ladle
        stick(pt(0.05f, 0.5f), pt(0, -0.1f), thin, iron);
        p.ellipse(cx, cy - size * 0.22f, size * 0.2f, size * 0.14f, iron, ol);
        break;
    default: // 11: lantern
        p.ellipse(cx, cy - size * 0.42f, size * 0.1f, size * 0.08f, palette::transparent, Outline{ol.color, thin});
        // The body hides the lower part of the ring above, so the rest reads as a handle.
        p.roundRect(cx - size * 0.2f, cy - size * 0.35f, size * 0.4f, size * 0.55f, size * 0.08f,
                    tone(Rgba{255, 230, 120, 255}, grey), ol);
        p.line(pt(-0.2f, 0), pt(0.2f, 0), thin * 0.6f, ol.color);
        break;
    }
}

void drawPadlock(Painter& p, float cx, float cy, float size) {
    const Outline ol{palette::outline, outlineWidthFor(size * 2.0f)};
    const float w = size * 0.72f, bodyH = size * 0.55f;
    // The body rests on the lower edge of the size. For size 100 it is 55 tall and starts 5 above
    // cy.
    const float bodyTop = cy + size * 0.5f - bodyH;
    // The shackle is two full rings, a wide dark one under a narrow grey one, which leaves a dark
    // rim. Their lower halves disappear behind the body, so the body must come after them.
    p.ellipse(cx, bodyTop, w * 0.32f, size * 0.38f, palette::transparent, Outline{palette::outline, size * 0.16f});
    p.ellipse(cx, bodyTop, w * 0.32f, size * 0.38f, palette::transparent, Outline{Rgba{190, 190, 200, 255}, size * 0.08f});
    p.roundRect(cx - w * 0.5f, bodyTop, w, bodyH, size * 0.08f, palette::gold, ol);
    p.ellipse(cx, bodyTop + bodyH * 0.4f, size * 0.07f, size * 0.07f, palette::outline);
    p.line({cx, bodyTop + bodyH * 0.4f}, {cx, bodyTop + bodyH * 0.72f}, size * 0.06f, palette::outline);
}

void drawStarRow(Painter& p, int count, float cx, float cy, float r) {
    const float step = r * 2.3f;
    // Half the row's span to the left of cx. With 3 stars of radius 10 at cx 100 the step is 23
    // and the centres are 77, 100 and 123. A count of 0 draws nothing.
    const float first = cx - step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i)
        p.star(first + step * static_cast<float>(i), cy, r, r * 0.45f, 5, palette::gold,
               Outline{palette::outline, std::max(1.0f, r * 0.18f)});
}

} // namespace artgen
