/*
 * Adds the promotion icons to the catalog and paints the splash picture. The icons are only
 * registered here: each carries a drawing function that runs later, when its sheet is written. The
 * splash is painted at once and returned as an image, so it never enters the catalog. Both paint
 * shapes first and captions last, because later drawing covers earlier drawing.
 */
#include "tools/artgen/ExtraArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Door.h"
#include "tools/artgen/PromotionTables.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

void addPromotionArt(FrameCatalog& catalog) {
    // The lambda captures i by value because it is called long after this loop has ended.
    for (int i = 0; i < kPromotionIconCount; ++i)
        catalog.add(sheets::promotion, {"icons/" + twoDigits(i) + ".png", 114, 114, [i](Image& img, ArtContext& ctx) {
                                            Painter p(img);
                                            const Rgba fill = fromHsv(static_cast<float>(i) * 33.0f, 0.6f, 0.9f);
                                            // The plate covers 3 to 111 of the 114 pixels, which
                                            // leaves room for its outline on every side.
                                            p.roundRect(3, 3, 108, 108, 22, fill, Outline{palette::outline, 3});
                                            CaptionStyle style;
                                            style.pixelSize = 30;
                                            style.outlineColor = palette::outline;
                                            style.outlineWidth = 3;
                                            ctx.caption.draw(img, "APP\n" + twoDigits(i), style, 57, 57);
                                        }});
}

Image drawSplash(ArtContext& ctx) {
    Image img(640, 1136);
    Painter p(img);
    drawLandscape(p, {0, 0, 640, 1136}, Sky::Night, 0.66f);
    // This translucent glow must come after the landscape and before the door, so that it tints
    // the sky but not the door.
    p.ellipse(320, 640, 260, 260, withAlpha(palette::gold, 50));
    drawDoor(p, ctx.caption, {5, false, true, false}, {180, 430, 280, 360});
    drawMascot(p, Mascot::Fox, {70, 700, 130, 160});
    drawMascot(p, Mascot::Ember, {450, 710, 110, 150});
    CaptionStyle title;
    title.pixelSize = 96;
    title.color = Rgba{255, 200, 80, 255};
    title.outlineColor = Rgba{90, 30, 10, 255};
    title.outlineWidth = 6;
    title.maxWidth = 600;
    ctx.caption.draw(img, "EMBERFOX", title, 320, 210);
    CaptionStyle subtitle;
    subtitle.pixelSize = 44;
    subtitle.outlineColor = Rgba{40, 20, 60, 255};
    subtitle.outlineWidth = 4;
    ctx.caption.draw(img, "エンバーフォックスと巨人", subtitle, 320, 310);
    CaptionStyle footer;
    footer.pixelSize = 26;
    footer.color = Rgba{230, 230, 240, 255};
    ctx.caption.draw(img, "foxden", footer, 320, 1080);
    return img;
}

} // namespace artgen
