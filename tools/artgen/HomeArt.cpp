/*
 * Registers a fixed set of pictures in the class sheet: mascots, balloon, enemy poses, life gauge
 * and boss. Each entry pairs a file name and pixel size with a callback that draws when it is
 * later handed a picture. The callbacks leave the ArtContext unused, since no caption is drawn
 * here. Their coordinates are written for the registered size, so a size and its drawing must
 * change together.
 */
#include "tools/artgen/HomeArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

namespace {

constexpr int kEnemyWidth = 140;
constexpr int kEnemyHeight = 170;

// The pose is captured by value because the callback runs after this call has returned.
FrameEntry enemyFrame(std::string name, EnemyPose pose) {
    return {std::move(name), kEnemyWidth, kEnemyHeight, [pose](Image& img, ArtContext&) {
                Painter p(img);
                drawEnemy(p, pose, {4, 4, kEnemyWidth - 8.0f, kEnemyHeight - 8.0f});
            }};
}

void drawBalloon(Image& img, ArtContext&) {
    Painter p(img);
    const Outline ol{palette::outline, 3};
    p.polygon({{150, 80}, {176, 80}, {190, 106}}, palette::white, ol);
    p.roundRect(4, 4, 212, 84, 36, palette::white, ol);
    // This triangle has no outline: it paints over the balloon's bottom border where the tail
    // joins, so the two read as one shape. It must come last.
    p.polygon({{152, 78}, {174, 78}, {186, 100}}, palette::white);
}

void drawGaugeFrame(Image& img, ArtContext&) {
    Painter p(img);
    p.roundRect(2, 2, 128, 22, 8, Rgba{30, 30, 36, 220}, Outline{palette::white, 3});
}

void drawGaugeBar(Image& img, ArtContext&) {
    Painter p(img);
    for (int x = 0; x < img.width(); ++x) {
        // Runs from 0 at the left column to exactly 1 at the right one (121 / 121 for the
        // registered width), so the width must be above 1.
        const float t = static_cast<float>(x) / static_cast<float>(img.width() - 1);
        const Rgba c = mix(Rgba{230, 50, 40, 255}, Rgba{90, 220, 70, 255}, t);
        for (int y = 0; y < img.height(); ++y) img.blendPixel(x, y, y < img.height() / 3 ? shade(c, 1.3f) : c, 1.0f);
    }
}

} // namespace

void addHomeArt(FrameCatalog& catalog) {
    catalog.add(sheets::classes, {"main_chara01.png", 120, 150, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      drawMascot(p, Mascot::Fox, {4, 4, 112, 142});
                                  }});
    catalog.add(sheets::classes, {"main_chara02.png", 120, 150, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      drawMascot(p, Mascot::Ember, {4, 4, 112, 142});
                                  }});
    catalog.add(sheets::classes, {"fukidashi.png", 220, 110, drawBalloon});
    catalog.add(sheets::classes, enemyFrame("enemy00.png", EnemyPose::Stand));
    catalog.add(sheets::classes, enemyFrame("enemy02.png", EnemyPose::WindUp));
    catalog.add(sheets::classes, enemyFrame("enemy03.png", EnemyPose::Strike));
    catalog.add(sheets::classes, enemyFrame("enemy_death00.png", EnemyPose::Hurt));
    catalog.add(sheets::classes, enemyFrame("enemy_death01.png", EnemyPose::Fallen));
    catalog.add(sheets::classes, {"lifegauge_waku.png", 132, 26, drawGaugeFrame});
    // The frame's 132 x 26 less 5 pixels on each side, which keeps a centred bar inside the
    // border.
    catalog.add(sheets::classes, {"lifegauge.png", 122, 16, drawGaugeBar});
    catalog.add(sheets::classes, {"boss.png", 320, 380, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      drawBoss(p, {6, 6, 308, 368});
                                  }});
}

} // namespace artgen
