/*
 * Draws a door from a look and a box, with sizes taken as shares of the box so that large frames
 * and small icons use the same code. The number plate, when shown, claims the top strip first, and
 * the door fills what remains. Painting then goes from back to front: rays, frame, leaf with its
 * fittings, gems, plate and number. Greying is applied to the palette before any painting, while
 * the rays and gems test for it themselves.
 */
#include "tools/artgen/Door.h"

#include "tools/artgen/Color.h"

#include <algorithm>
#include <string>

namespace artgen {

namespace {

struct DoorPalette {
    Rgba leaf;
    Rgba frame;
    Rgba trim;
};

DoorPalette paletteFor(int level) {
    switch (level) {
    case 1: return {Rgba{170, 110, 60, 255}, Rgba{110, 70, 40, 255}, Rgba{90, 90, 96, 255}};
    case 2: return {Rgba{130, 80, 45, 255}, Rgba{120, 120, 128, 255}, Rgba{70, 70, 78, 255}};
    case 3: return {Rgba{120, 130, 150, 255}, Rgba{150, 150, 140, 255}, Rgba{80, 90, 110, 255}};
    case 4: return {Rgba{60, 90, 160, 255}, Rgba{90, 100, 120, 255}, Rgba{200, 210, 230, 255}};
    case 5: return {Rgba{240, 190, 50, 255}, Rgba{190, 140, 30, 255}, Rgba{255, 245, 200, 255}};
    case 6: return {Rgba{250, 200, 70, 255}, Rgba{200, 60, 60, 255}, Rgba{255, 245, 200, 255}};
    case 7: return {Rgba{250, 210, 90, 255}, Rgba{60, 120, 200, 255}, Rgba{255, 250, 220, 255}};
    default: return {Rgba{255, 220, 110, 255}, Rgba{120, 60, 170, 255}, Rgba{255, 255, 235, 255}};
    }
}

// The four gem colours repeat every four levels, so levels 5 to 8 take them in order. The level
// must be at least 1 to give a valid index.
Rgba gemColor(int level) {
    static const Rgba gems[] = {{230, 60, 80, 255}, {60, 200, 120, 255}, {70, 140, 240, 255}, {200, 90, 230, 255}};
    return gems[(level - 1) % 4];
}

} // namespace

void drawDoor(Painter& p, Caption& caption, const DoorLook& look, Box box) {
    // Golden features follow the level as given; only the palette lookup clamps it.
    const bool golden = look.level > 4;
    DoorPalette colors = paletteFor(std::clamp(look.level, 1, kDoorLevels));
    if (look.greyedOut) colors = {greyed(colors.leaf), greyed(colors.frame), greyed(colors.trim)};
    const Outline ol{palette::outline, outlineWidthFor(box.h)};
    // Without the plate this is 0 and the door takes the full height of the box.
    const float plateH = look.showNumber ? box.h * 0.14f : 0.0f;
    const float top = box.y + plateH;
    const float h = box.h - plateH;

    if (golden && !look.greyedOut) {
        // Rays behind the golden doors.
        p.star(box.x + box.w * 0.5f, top + h * 0.45f, std::min(box.w, h) * 0.52f, std::min(box.w, h) * 0.3f, 12,
               withAlpha(palette::gold, 110));
    }
    // Frame: an arch on posts.
    const float fx = box.x + box.w * 0.08f, fw = box.w * 0.84f;
    // The arch is built in three steps: a fully rounded shape, a nearly square one over its lower
    // part to straighten the posts, and a strip without outline that hides the seam between them.
    // The closed leaf repeats the same steps.
    p.roundRect(fx, top, fw, h, fw * 0.5f, colors.frame, ol);
    p.roundRect(fx, top + h * 0.45f, fw, h * 0.55f, 2.0f, colors.frame, ol);
    p.roundRect(fx + 1, top + h * 0.45f - 2, fw - 2, h * 0.2f, 0.0f, colors.frame);
    // Leaf.
    const float lx = fx + fw * 0.12f, lw = fw * 0.76f, lt = top + h * 0.08f, lh = h * 0.92f;
    if (look.open) {
        // An open door is a pane of light with the leaf as a slanted shape over its left 30%, so
        // planks, bands and knob are left out.
        p.roundRect(lx, lt, lw, lh, lw * 0.5f, Rgba{255, 250, 210, 255}, ol);
        p.polygon({{lx, lt + lh * 0.3f}, {lx + lw * 0.3f, lt + lh * 0.2f}, {lx + lw * 0.3f, lt + lh}, {lx, lt + lh}},
                  colors.leaf, ol);
    } else {
        p.roundRect(lx, lt, lw, lh, lw * 0.5f, colors.leaf, ol);
        p.roundRect(lx, lt + lh * 0.45f, lw, lh * 0.55f, 2.0f, colors.leaf, ol);
        p.roundRect(lx + 1, lt + lh * 0.45f - 2, lw - 2, lh * 0.12f, 0.0f, colors.leaf);
        // Planks or panels, more of them at higher levels.
        const int lines = 1 + (look.level - 1) % 4;
        // The count restarts with the golden set: level 3 has three lines at 1/4, 2/4 and 3/4 of
        // the leaf, level 5 has one again.
        for (int i = 1; i <= lines; ++i) {
            const float x = lx + lw * static_cast<float>(i) / static_cast<float>(lines + 1);
            p.line({x, lt + lh * 0.2f}, {x, lt + lh - 4}, std::max(1.5f, ol.width * 0.6f), shade(colors.leaf, 0.7f));
        }
        // Bands.
        for (float fy : {0.35f, 0.75f})
            p.roundRect(lx, lt + lh * fy, lw, lh * 0.06f, 1.0f, colors.trim, Outline{palette::outline, ol.width * 0.6f});
        // Knob.
        p.ellipse(lx + lw * 0.8f, lt + lh * 0.58f, lw * 0.06f, lw * 0.06f, palette::gold, ol);
    }
    if (golden) {
        // Gems on the arch, one more per golden level.
        const int gems = look.level - 3;
        // Level 5 has two gems and level 8 five, evenly spaced. Each is lowered by 0.35 of its
        // distance from the middle, so the row bends down along the arch.
        for (int i = 0; i < gems; ++i) {
            const float gx = fx + fw * (static_cast<float>(i) + 1.0f) / static_cast<float>(gems + 1);
            p.ellipse(gx, top + h * 0.05f + std::abs(gx - (fx + fw * 0.5f)) * 0.35f, fw * 0.045f, fw * 0.045f,
                      look.greyedOut ? greyed(gemColor(look.level)) : gemColor(look.level), ol);
        }
    }
    if (look.showNumber) {
        const float pw = box.w * 0.5f;
        p.roundRect(box.x + (box.w - pw) * 0.5f, box.y, pw, plateH * 0.9f, plateH * 0.3f,
                    golden ? palette::gold : Rgba{245, 235, 210, 255}, ol);
        CaptionStyle style;
        // A box 292 high gives a plate of about 41 and text of 24; one 102 high gives about 14 and
        // text of 8, the size below which the caption does not shrink.
        style.pixelSize = std::max(8, static_cast<int>(plateH * 0.6f));
        style.color = palette::outline;
        style.maxWidth = pw * 0.9f;
        caption.draw(p.image(), "Lv." + std::to_string(look.level), style, box.x + box.w * 0.5f,
                     box.y + plateH * 0.45f);
    }
}

} // namespace artgen
