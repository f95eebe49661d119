/*
 * Adds the story mode's pictures to a FrameCatalog: a background, stand pictures and six framed
 * scenes. addStoryArt gives each frame a sheet, a file name, a size and a callback, and the pixels
 * are made when a callback receives an Image of that size. The stand pictures go through addStand,
 * which wraps the Image in a Painter, so their callbacks only choose what to draw. Each callback
 * takes what it needs from its arguments and from values captured by copy, so frames share no
 * state here and do not depend on the order in which they are drawn.
 */
#include "tools/artgen/StoryArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Door.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Sheets.h"

#include <functional>

namespace artgen {

namespace {

constexpr int kStandWidth = 300;
constexpr int kStandHeight = 480;
constexpr int kStoryWidth = 560;
constexpr int kStoryHeight = 420;

// A margin of 10 pixels on each side of the stand picture leaves a 280 by 460 box for the figure.
const Box kStandBox{10, 10, kStandWidth - 20.0f, kStandHeight - 20.0f};

// The name is completed here: "boss" becomes "stand_boss.png". The callback holds its own copy of
// draw, because it can run after addStand has returned.
void addStand(FrameCatalog& catalog, const std::string& sheet, const std::string& name,
              std::function<void(Painter&, ArtContext&)> draw) {
    catalog.add(sheet, {"stand_" + name + ".png", kStandWidth, kStandHeight, [draw](Image& img, ArtContext& ctx) {
                            Painter p(img);
                            draw(p, ctx);
                        }});
}

void drawScenarioBackground(Image& img, ArtContext&) {
    Painter p(img);
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    drawLandscape(p, {0, 0, w, h}, Sky::Dusk, 0.62f);
    // A soft frame of trees on both sides.
    for (float side : {0.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // The trees step inwards from each edge and rise as they go. At 640 by 1136 the left
            // ones stand at x 30, 80 and 130, the right ones at 610, 560 and 510, with cy about
            // 682, 625 and 568.
            const float cx = side * w + (side > 0 ? -1.0f : 1.0f) * (30.0f + 50.0f * static_cast<float>(i));
            const float cy = h * (0.6f - 0.05f * static_cast<float>(i));
            p.roundRect(cx - 8, cy, 16, 120, 4, Rgba{90, 60, 40, 255});
            // Painted after the trunk, so the crown hides the trunk's top.
            p.ellipse(cx, cy, 60, 80, Rgba{50, 90, 60, 255}, Outline{Rgba{30, 50, 40, 255}, 3});
        }
}

// One of the six story pictures: a scene in a frame, with its number in the corner.
void drawStoryPicture(Image& img, ArtContext& ctx, int index) {
    Painter p(img);
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    const Box inner{8, 8, w - 16, h - 16};
    // Pictures 4 and 5 are at night, 6 at dusk, and 1 to 3 by day.
    const Sky sky = index == 4 || index == 5 ? Sky::Night : (index == 6 ? Sky::Dusk : Sky::Day);
    drawLandscape(p, inner, sky, 0.55f);
    Caption& caption = ctx.caption;
    switch (index) {
    case 1:
        drawDoor(p, caption, {1, false, false, false}, {w * 0.5f - 70, 110, 140, 200});
        break;
    case 2:
        drawDoor(p, caption, {1, false, true, false}, {w * 0.5f - 60, 100, 120, 170});
        drawMascot(p, Mascot::Ember, {w * 0.5f - 190, 200, 110, 140});
        drawMascot(p, Mascot::Fox, {w * 0.5f + 80, 200, 110, 140});
        break;
    case 3:
        drawDoor(p, caption, {2, false, true, false}, {w * 0.5f - 50, 90, 100, 140});
        for (int n = 1; n <= 11; ++n) {
            // Eleven figures in two rows, six above and five below, the lower row shifted by 40 to
            // stand between the upper ones. Figure 6 is at (440, 230); figure 7 starts the second
            // row at (80, 300).
            const float x = 40.0f + static_cast<float>((n - 1) % 6) * 80.0f + static_cast<float>((n - 1) / 6) * 40.0f;
            const float y = 230.0f + static_cast<float>((n - 1) / 6) * 70.0f;
            drawFigure(p, caption, {n, 1, n % 2 == 0, false, false}, {x, y, 60, 90});
        }
        break;
    case 4:
        drawDoor(p, caption, {3, false, false, false}, {w * 0.5f - 60, 100, 120, 170});
        drawEnemy(p, EnemyPose::WindUp, {40, 200, 130, 160});
        drawEnemy(p, EnemyPose::Stand, {w - 190, 210, 120, 150});
        break;
    case 5:
        drawBoss(p, {w * 0.5f - 130, 40, 260, 300});
        // The x step of 50 equals the box width, so the four boxes, starting at 30, 80, 130 and
        // 180, touch without overlapping.
        for (int n = 1; n <= 4; ++n)
            drawFigure(p, caption, {n, 3, false, false, false}, {30.0f + static_cast<float>(n - 1) * 50.0f, 300, 50, 80});
        break;
    // Picture 6 is drawn here, and so would be an index outside 1 to 6.
    default:
        drawDoor(p, caption, {8, false, true, false}, {w * 0.5f - 80, 70, 160, 220});
        for (int i = 0; i < 6; ++i)
            p.star(60.0f + 90.0f * static_cast<float>(i), 50.0f + 20.0f * static_cast<float>(i % 2), 16, 7, 5,
                   palette::gold, Outline{palette::outline, 2});
        // Odd numbers only, so six figures fit one row: x runs 20, 112, 204 and so on to 480, and
        // the last box ends at 540 of 560. The third value is false for 1, 3 and 5 and true for 7,
        // 9 and 11.
        for (int n = 1; n <= 11; n += 2)
            drawFigure(p, caption, {n, 4, n < 6 ? false : true, false, false},
                       {20.0f + static_cast<float>(n - 1) * 46.0f, 290, 60, 90});
        break;
    }
    // The frame comes after the scene, to cover what reaches the edge; its transparent fill leaves
    // the scene visible. The number follows last, so it lies on top of both.
    p.roundRect(4, 4, w - 8, h - 8, 10, palette::transparent, Outline{Rgba{90, 60, 40, 255}, 8});
    CaptionStyle number;
    number.pixelSize = 30;
    number.outlineColor = palette::outline;
    number.outlineWidth = 3;
    caption.draw(img, std::to_string(index), number, 34, 36);
}

} // namespace

void addStoryArt(FrameCatalog& catalog) {
    catalog.add(sheets::scenario01, {"scenario_bg.png", 640, 1136, drawScenarioBackground});
    addStand(catalog, sheets::scenario01, "mascot01", [](Painter& p, ArtContext&) { drawMascot(p, Mascot::Fox, kStandBox); });
    addStand(catalog, sheets::scenario01, "mascot02", [](Painter& p, ArtContext&) { drawMascot(p, Mascot::Ember, kStandBox); });
    addStand(catalog, sheets::scenario01, "boss", [](Painter& p, ArtContext&) { drawBoss(p, kStandBox); });
    addStand(catalog, sheets::scenario01, "enemy", [](Painter& p, ArtContext&) { drawEnemy(p, EnemyPose::Stand, kStandBox); });
    for (int n = 1; n <= kClassCount; ++n)
        addStand(catalog, sheets::scenario02, "chara" + twoDigits(n), [n](Painter& p, ArtContext& ctx) {
            drawFigure(p, ctx.caption, {n, 1, true, false, false}, kStandBox);
        });
    // The index is captured by value, as the loop variable is gone when the callback runs.
    for (int i = 1; i <= 6; ++i)
        catalog.add(sheets::scenario03, {"story_picture" + twoDigits(i) + ".png", kStoryWidth, kStoryHeight,
                                         [i](Image& img, ArtContext& ctx) { drawStoryPicture(img, ctx, i); }});
}

} // namespace artgen
