/*
 * Registers small badges and button faces as catalog entries, each with a lambda that paints its
 * image. The plain button and the two replay icons share drawBoxFace with the same fill colour, so
 * they match when shown side by side; the replay icons then add a book and a caption.
 */
#include "tools/artgen/BadgeArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

namespace {

// Draws the same rounded box twice, the darker one first. With a height of 150 the dark box ends
// at y = 147 and the bright one at 141, so a 6 pixel rim stays visible below and gives the button
// its depth. Swapping the two calls would hide the bright face.
void drawBoxFace(Painter& p, Rgba fill) {
    const float w = static_cast<float>(kBoxWidth), h = static_cast<float>(kBoxHeight);
    p.roundRect(3, 5, w - 6, h - 8, 16, shade(fill, 0.7f), Outline{palette::outline, 3});
    p.roundRect(3, 3, w - 6, h - 12, 16, fill, Outline{palette::outline, 3});
    p.roundRect(12, 10, w - 24, 18, 9, withAlpha(palette::white, 120));
}

void drawReplayIcon(Image& img, ArtContext& ctx, const char* caption, Rgba cover) {
    Painter p(img);
    drawBoxFace(p, Rgba{255, 244, 214, 255});
    // An open story book.
    const Outline ol{palette::outline, 3};
    // The two cover halves mirror around x = 70, half of kBoxWidth, and share the spine from (70,
    // 48) to (70, 108). These coordinates are fixed numbers and do not follow a change of the box
    // size.
    p.polygon({{22, 40}, {70, 48}, {70, 108}, {22, 100}}, cover, ol);
    p.polygon({{118, 40}, {70, 48}, {70, 108}, {118, 100}}, cover, ol);
    // The pages stop at x = 68 and start again at 72, leaving a 4 pixel strip of cover as the
    // spine.
    p.polygon({{28, 44}, {68, 51}, {68, 102}, {28, 95}}, palette::white);
    p.polygon({{112, 44}, {72, 51}, {72, 102}, {112, 95}}, palette::white);
    for (float y : {60.0f, 70.0f, 80.0f}) {
        // The outer end of each line lies 6 pixels higher than the end at the spine, roughly
        // following the slant of the page edges.
        p.line({34, y - 6}, {62, y}, 2, shade(cover, 0.8f));
        p.line({78, y}, {106, y - 6}, 2, shade(cover, 0.8f));
    }
    CaptionStyle style;
    style.pixelSize = 22;
    style.color = palette::outline;
    style.maxWidth = kBoxWidth - 16;
    // Placed at y = 126, below the book, which ends at 108. The text may be 124 pixels wide, 8
    // less than the box on each side.
    ctx.caption.draw(img, caption, style, kBoxWidth * 0.5f, 126);
}

} // namespace

void addBadgeArt(FrameCatalog& catalog) {
    catalog.add(sheets::headFoot, {"batch.png", 36, 36, [](Image& img, ArtContext& ctx) {
                                       Painter p(img);
                                       // Centre 18 plus radius 15 plus outline 3 makes 36, so the
                                       // ring fits the frame even if the outline lies wholly
                                       // outside the circle. The 44 pixel badges below follow the
                                       // same sum: 22 + 19 + 3.
                                       p.ellipse(18, 18, 15, 15, palette::red, Outline{palette::white, 3});
                                       CaptionStyle style;
                                       style.pixelSize = 22;
                                       ctx.caption.draw(img, "!", style, 18, 18);
                                   }});
    catalog.add(sheets::common, {"ok_batch.png", 44, 44, [](Image& img, ArtContext&) {
                                     Painter p(img);
                                     p.ellipse(22, 22, 19, 19, palette::green, Outline{palette::white, 3});
                                     // The two strokes of the tick share the point (19, 31), so
                                     // they meet without a gap.
                                     p.line({12, 23}, {19, 31}, 5, palette::white);
                                     p.line({19, 31}, {32, 14}, 5, palette::white);
                                 }});
    catalog.add(sheets::common, {"box_lock_batch.png", 44, 44, [](Image& img, ArtContext&) {
                                     Painter p(img);
                                     p.ellipse(22, 22, 19, 19, Rgba{90, 90, 100, 255}, Outline{palette::white, 3});
                                     drawPadlock(p, 22, 23, 26);
                                 }});
    catalog.add(sheets::common, {"box_on.png", kBoxWidth, kBoxHeight, [](Image& img, ArtContext&) {
                                     Painter p(img);
                                     drawBoxFace(p, Rgba{255, 244, 214, 255});
                                 }});
    catalog.add(sheets::common, {"prologue_icon.png", kBoxWidth, kBoxHeight, [](Image& img, ArtContext& ctx) {
                                     drawReplayIcon(img, ctx, "プロローグ", Rgba{80, 140, 210, 255});
                                 }});
    catalog.add(sheets::common, {"ending_icon.png", kBoxWidth, kBoxHeight, [](Image& img, ArtContext& ctx) {
                                     drawReplayIcon(img, ctx, "エンディング", Rgba{220, 90, 110, 255});
                                 }});
}

} // namespace artgen
