/*
 * Registers the catalogue frames that show the classes and their items. Each entry pairs a file
 * name and a size with a lambda that paints the picture when it is given an image and the art
 * context. The lambdas capture their loop values by copy, since they can run after the loops have
 * ended. Within a lambda the order of calls is the stacking order: figure or tool first, then
 * caption or padlock on top.
 */
#include "tools/artgen/ClassArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Sheets.h"

#include <string>

namespace artgen {

namespace {

constexpr int kIconSize = 110;
constexpr int kPictureSize = 280;
// The dialogs stand their pictures on a point 255 pixels below the name plate, so the
// art of a picture keeps out of its top 40 pixels and the plate stays clear.
constexpr float kPictureTop = 40;

// The outline grows with the text but is at least 2 pixels: size 20 gives 20 / 8 = 2, size 24
// gives 3. No width limit is set, so the caption is never shrunk.
void drawLevelCaption(Image& img, ArtContext& ctx, int level, float cx, float cy, int px) {
    CaptionStyle style;
    style.pixelSize = px;
    style.color = palette::white;
    style.outlineColor = palette::outline;
    style.outlineWidth = std::max(2, px / 8);
    ctx.caption.draw(img, "Lv." + std::to_string(level), style, cx, cy);
}

void addWalkers(FrameCatalog& catalog) {
    for (int n = 1; n <= kClassCount; ++n)
        for (int level = 1; level <= kLevelCount; ++level) {
            // Higher levels get larger frames: level 1 is 72 x 96, level 2 is 80 x 108. The
            // figure's box keeps 2 pixels free on each side.
            const int w = 64 + 8 * level, h = 84 + 12 * level;
            catalog.add(sheets::classes,
                        {twoDigits(n) + "chara_lv" + twoDigits(level) + "a.png", w, h,
                         [n, level, w, h](Image& img, ArtContext& ctx) {
                             Painter p(img);
                             drawFigure(p, ctx.caption, {n, level, true, true, false},
                                        {2, 2, static_cast<float>(w - 4), static_cast<float>(h - 4)});
                         }});
        }
}

void addLevelIcons(FrameCatalog& catalog) {
    for (int n = 1; n <= kClassCount; ++n)
        for (int level = 1; level <= kLevelCount; ++level) {
            // The level goes in unpadded here, while the walkers and dialog pictures pass it
            // through twoDigits, so the name patterns are not interchangeable.
            const std::string stem = twoDigits(n) + "_lv" + std::to_string(level);
            for (bool locked : {false, true}) {
                catalog.add(sheets::classIcon,
                            {stem + (locked ? "_lock_icon.png" : "_on_icon.png"), kIconSize, kIconSize,
                             [n, level, locked](Image& img, ArtContext& ctx) {
                                 Painter p(img);
                                 // The figure keeps to the left, so that the level caption beside its feet stays clear
                                 // of it (a Releasable icon is tinted black whole).
                                 drawFigure(p, ctx.caption, {n, level, true, false, locked}, {0, 2, 66, 106});
                                 // At size 20 a line is 24 pixels high, so a caption centred on 96
                                 // takes rows 84 to 108 of the 110. The figure's box ends at x =
                                 // 66, left of the caption's centre at 84.
                                 drawLevelCaption(img, ctx, level, 84, 96, 20);
                                 if (locked) drawPadlock(p, 80, 40, 42);
                             }});
            }
        }
}

void addClassPictures(FrameCatalog& catalog) {
    for (int n = 1; n <= kClassCount; ++n)
        for (int level = 1; level <= kLevelCount; ++level) {
            // Classes 1 to 5 go to the first dialog sheet, the later ones to the second.
            const std::string& sheet = n <= 5 ? sheets::classDialog01 : sheets::classDialog02;
            catalog.add(sheet, {twoDigits(n) + "_lv" + twoDigits(level) + "_on.png", kPictureSize, kPictureSize,
                                [n, level](Image& img, ArtContext& ctx) {
                                    // The stars give the level: a silhouette would swallow a painted number.
                                    Painter p(img);
                                    // The stars are centred on y = 53, above the figure's box,
                                    // which starts at 72 and is 204 high, so it ends at 276, 4
                                    // pixels short of the edge.
                                    drawStarRow(p, level, 140, kPictureTop + 13, 12);
                                    drawFigure(p, ctx.caption, {n, level, true, true, false},
                                               {50, kPictureTop + 32, 180, kPictureSize - kPictureTop - 36});
                                }});
        }
}

void addClassItems(FrameCatalog& catalog) {
    for (int n = 1; n <= kClassCount; ++n) {
        const std::string stem = twoDigits(n);
        // Only the small icon has a locked variant; the dialog picture below is added once per
        // class.
        for (bool locked : {false, true})
            catalog.add(sheets::itemIcon, {stem + (locked ? "item_lock.png" : "item.png"), kIconSize, kIconSize,
                                           [n, locked](Image& img, ArtContext&) {
                                               Painter p(img);
                                               drawClassTool(p, n, 55, 58, 92, locked);
                                               if (locked) drawPadlock(p, 80, 78, 40);
                                           }});
        catalog.add(sheets::itemDialog, {stem + "_item_on.png", kPictureSize, kPictureSize,
                                         [n](Image& img, ArtContext&) {
                                             Painter p(img);
                                             // y = 160 is the middle of the 240 rows left under
                                             // the top margin.
                                             drawClassTool(p, n, 140, kPictureTop + 120, 220);
                                         }});
    }
}

} // namespace

void addClassArt(FrameCatalog& catalog) {
    addWalkers(catalog);
    addLevelIcons(catalog);
    addClassPictures(catalog);
    addClassItems(catalog);
}

} // namespace artgen
