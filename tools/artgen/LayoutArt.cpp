/*
 * Draws manifest entries as flat or raised rectangles with an optional padlock and caption.
 * Registering an entry only stores a callback; the drawing derives its corner radius, border and
 * text size from the entry's own size, so one routine serves small buttons and large backdrops.
 * The face goes down first, then the padlock, then the caption, each over the last.
 */
#include "tools/artgen/LayoutArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Painter.h"

#include <algorithm>

namespace artgen {

namespace {

// Weighted brightness on a 0..255 scale. Pure green comes to about 149.7 and just counts as dark,
// yellow to about 226 and is light.
bool isLight(Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 150.0f; }

// The raised face of a button: a darker lip under it and a gloss on its top. Returns
// the lip's height.
float drawButtonFace(Painter& p, float w, float h, float radius, float border, Rgba color, Rgba dark) {
    // A height of 100 gives a lip of 6; below 50 the floor of 3 pixels applies.
    const float lip = std::max(3.0f, h * 0.06f);
    p.roundRect(border, border + lip, w - 2 * border, h - 2 * border - lip, radius, dark,
                Outline{palette::outline, border});
    // The same rectangle as the dark one, moved up by the lip, so only a strip of the dark one
    // shows at the bottom. It has to be drawn second.
    p.roundRect(border, border, w - 2 * border, h - 2 * border - lip, radius, color, Outline{palette::outline, border});
    p.roundRect(border * 3, border * 2.5f, w - border * 6, (h - lip) * 0.28f, radius * 0.7f,
                withAlpha(palette::white, 90));
    return lip;
}

void drawCaption(Image& img, ArtContext& ctx, const LayoutArtEntry& e) {
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const bool raised = e.kind == LayoutArtKind::Button || e.kind == LayoutArtKind::Shutter;
    CaptionStyle style;
    // Raised faces take white text whatever their colour; flat ones switch to the dark colour when
    // light. Only white text gets an outline.
    style.color = raised || !isLight(e.color) ? palette::white : palette::outline;
    if (style.color == palette::white) {
        style.outlineColor = palette::outline;
        style.outlineWidth = 2;
    }
    if (e.captionBox) {
        const ArtBox& box = *e.captionBox;
        // 80% of the box height, kept within 10..48: a box 30 high gives 24 pixels.
        style.pixelSize = std::clamp(static_cast<int>(box.h * 0.8f), 10, 48);
        style.maxWidth = box.w;
        ctx.caption.draw(img, e.caption, style, box.x + box.w * 0.5f, box.y + box.h * 0.5f);
        return;
    }
    style.pixelSize = std::clamp(static_cast<int>(h * 0.32f), 10, 48);
    style.maxWidth = w * 0.86f;
    // Centres on the face without its lip: at height 100 the middle is 47, not 50. The lip formula
    // repeats the one in drawButtonFace and must change with it.
    ctx.caption.draw(img, e.caption, style, w * 0.5f, raised ? (h - std::max(3.0f, h * 0.06f)) * 0.5f : h * 0.5f);
}

} // namespace

void drawLayoutArt(Image& img, ArtContext& ctx, const LayoutArtEntry& e) {
    Painter p(img);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const float radius = std::min(14.0f, std::min(w, h) * 0.25f);
    // A 120 x 60 entry gets a border of 2 and a radius of 14, the cap on a quarter of the shorter
    // side.
    const float border = std::clamp(std::min(w, h) / 30.0f, 2.0f, 4.0f);
    const Rgba dark = shade(e.color, 0.55f);
    switch (e.kind) {
    case LayoutArtKind::Panel:
        p.roundRect(border, border, w - 2 * border, h - 2 * border, radius, e.color, Outline{dark, border * 1.5f});
        break;
    case LayoutArtKind::Button:
        drawButtonFace(p, w, h, radius, border, e.color, dark);
        break;
    case LayoutArtKind::Shutter: {
        // Slats across the face, each a dark groove over a light edge.
        const float lip = drawButtonFace(p, w, h, radius, border, e.color, dark);
        // Starts below the gloss and stops short of the lip. The step is at least 8 pixels, so
        // grooves stay apart on low shutters.
        for (float y = h * 0.3f; y < h - lip - border * 4; y += std::max(8.0f, h * 0.12f)) {
            p.line({border * 3, y}, {w - border * 3, y}, border, shade(e.color, 0.6f));
            p.line({border * 3, y + border}, {w - border * 3, y + border}, border * 0.5f, shade(e.color, 1.3f));
        }
        break;
    }
    case LayoutArtKind::Bar:
        p.roundRect(0, 0, w, h, 0, e.color);
        break;
    case LayoutArtKind::Backdrop: {
        p.roundRect(0, 0, w, h, 0, e.color);
        const Rgba dot = withAlpha(isLight(e.color) ? shade(e.color, 0.9f) : shade(e.color, 1.12f), 255);
        for (float y = 12; y < h; y += 24)
            for (float x = (static_cast<int>(y / 24) % 2 == 0) ? 12.0f : 24.0f; x < w; x += 24)
                p.ellipse(x, y, 3, 3, dot);
        break;
    }
    case LayoutArtKind::Frame:
        // The outline is centred on an edge inset by one border and is two borders wide, so it
        // just reaches the picture's edge.
        p.roundRect(border, border, w - 2 * border, h - 2 * border, radius, palette::transparent,
                    Outline{e.color, border * 2});
        break;
    }
    if (e.padlockBox) {
        const ArtBox& box = *e.padlockBox;
        drawPadlock(p, box.x + box.w * 0.5f, box.y + box.h * 0.5f, box.h);
    }
    if (!e.caption.empty()) drawCaption(img, ctx, e);
}

void addLayoutArt(FrameCatalog& catalog, const std::vector<LayoutArtEntry>& entries) {
    for (const LayoutArtEntry& e : entries)
        catalog.add(e.sheet, {e.name, e.width, e.height,
                              [e](Image& img, ArtContext& ctx) { drawLayoutArt(img, ctx, e); }});
}

} // namespace artgen
