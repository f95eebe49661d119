/*
 * Supplies the skins and the key-frame tables of two armatures. addAnimationSkins registers frames
 * whose drawing lambdas paint the images, and loadingArmature and arrowArmature build displays
 * that refer to those frames by file name. The names are the only link between the two halves, so
 * renaming a skin means changing it in both places.
 */
#include "tools/artgen/AnimationArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Door.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

namespace {

constexpr float kScreenW = 640;
constexpr float kScreenH = 1136;
constexpr int kLoadingFrames = 75; // 2.5 s at 30 frames per second
constexpr float kBarFillWidth = 408;
// The left end of the full bar when it is centred on x = 320: 320 - 204 = 116.
constexpr float kBarLeft = 320 - kBarFillWidth * 0.5f;

// One scale serves both axes; a key that stretches along one axis only, like the bar fill, has to
// be built directly.
ArmatureKey at(int frame, float x, float y, int opacity = 255, float scale = 1, float rotation = 0) {
    return {frame, x, y, scale, scale, rotation, opacity};
}

FrameEntry captionFrame(std::string name, int w, int h, std::string text, int px, Rgba color) {
    // The lambda outlives this call inside the returned entry, so it captures by value; references
    // to the parameters would dangle. The maximum text width is 12 pixels less than the frame, for
    // example 508 of 520 for the title.
    return {std::move(name), w, h, [text, px, color, w, h](Image& img, ArtContext& ctx) {
                CaptionStyle style;
                style.pixelSize = px;
                style.color = color;
                style.outlineColor = palette::outline;
                style.outlineWidth = 4;
                style.maxWidth = static_cast<float>(w) - 12;
                ctx.caption.draw(img, text, style, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
            }};
}

} // namespace

void addAnimationSkins(FrameCatalog& catalog) {
    catalog.add(sheets::loading, {"loading_bg.png", 640, 1136, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      drawLandscape(p, {0, 0, kScreenW, kScreenH}, Sky::Night, 0.72f);
                                  }});
    catalog.add(sheets::loading, {"loading_door.png", 200, 260, [](Image& img, ArtContext& ctx) {
                                      Painter p(img);
                                      drawDoor(p, ctx.caption, {1, false, true, false}, {4, 4, 192, 252});
                                  }});
    catalog.add(sheets::loading, {"loading_fox.png", 120, 150, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      drawMascot(p, Mascot::Fox, {4, 4, 112, 142});
                                  }});
    catalog.add(sheets::loading, captionFrame("loading_title.png", 520, 110, "EMBERFOX", 84, Rgba{255, 200, 80, 255}));
    catalog.add(sheets::loading, captionFrame("loading_text.png", 360, 64, "よみこみ中…", 40, palette::white));
    catalog.add(sheets::loading, {"loading_bar_frame.png", 424, 38, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      p.roundRect(2, 2, 420, 34, 17, Rgba{20, 20, 40, 200}, Outline{palette::white, 3});
                                  }});
    // The fill covers the full width of its image, with no margin, because the x positions in
    // loadingArmature are computed from kBarFillWidth. It is 16 pixels narrower than the 424 pixel
    // bar frame, which leaves 8 on each side when both are centred.
    catalog.add(sheets::loading, {"loading_bar_fill.png", static_cast<int>(kBarFillWidth), 24, [](Image& img, ArtContext&) {
                                      Painter p(img);
                                      p.roundRect(0, 0, kBarFillWidth, 24, 12, Rgba{255, 170, 60, 255});
                                      p.roundRect(6, 3, kBarFillWidth - 12, 7, 4, withAlpha(palette::white, 120));
                                  }});
    catalog.add(sheets::arrow, {"arrow_pointer.png", 70, 90, [](Image& img, ArtContext&) {
                                    Painter p(img);
                                    const Outline ol{palette::outline, 4};
                                    // The outline mirrors around x = 35, the middle of the 70
                                    // pixel frame, with the tip at y = 4.
                                    p.polygon({{35, 4}, {66, 42}, {48, 42}, {48, 86}, {22, 86}, {22, 42}, {4, 42}},
                                              Rgba{255, 210, 40, 255}, ol);
                                    p.polygon({{35, 14}, {54, 37}, {35, 37}}, withAlpha(palette::white, 130));
                                }});
}

// The order of the push_back calls is the drawing order: the background must come first, the fox
// after the door it runs past, and the fill after its frame. Keys that use kLoadingFrames move
// with the duration; the other frame numbers are fixed and need checking when it gets shorter.
ArmatureData loadingArmature() {
    ArmatureMovement m{"loading", kLoadingFrames, 30, false, {}};
    m.displays.push_back({"background", "loading_bg.png", {at(0, 320, 568)}});
    m.displays.push_back({"title", "loading_title.png",
                          {at(0, 320, 900, 0, 0.6f), at(12, 320, 900, 255, 1.08f), at(18, 320, 900, 255, 1.0f)}});
    m.displays.push_back({"door", "loading_door.png",
                          {at(0, 320, 620, 0, 0.9f), at(10, 320, 620, 255, 1.0f), at(40, 320, 620, 255, 1.05f),
                           at(kLoadingFrames, 320, 620, 255, 1.0f)}});
    // Moves 100 units every 15 frames while y switches between 430 and 445, which makes the fox
    // hop. Over the last 15 frames it advances only 30 and fades to opacity 0.
    m.displays.push_back({"fox", "loading_fox.png",
                          {at(0, 110, 430), at(15, 210, 445), at(30, 310, 430), at(45, 410, 445), at(60, 510, 430),
                           at(kLoadingFrames, 540, 430, 0)}});
    m.displays.push_back({"barFrame", "loading_bar_frame.png", {at(0, 320, 300)}});
    // The fill grows from its left edge: x moves with half the growing width.
    ArmatureDisplay fill{"barFill", "loading_bar_fill.png", {}};
    for (int f : {0, 70}) {
        const float s = f == 0 ? 0.02f : 1.0f;
        // At frame 0 the scale is 0.02 and x is 116 + 204 * 0.02 = 120.08; at frame 70 it is 1 and
        // x is 320. The bar is thus full 5 frames before the movement ends.
        fill.keys.push_back({f, kBarLeft + kBarFillWidth * 0.5f * s, 300, s, 1, 0, 255});
    }
    m.displays.push_back(fill);
    m.displays.push_back({"caption", "loading_text.png",
                          {at(0, 320, 230), at(20, 320, 230, 120), at(40, 320, 230), at(60, 320, 230, 120),
                           at(kLoadingFrames, 320, 230)}});
    return {"GrimlarkLoading", kScreenW, kScreenH, {m}};
}

ArmatureData arrowArmature() {
    ArmatureMovement m{"point", 24, 30, true, {}};
    // The first and last keys are equal, so the loop restarts without a jump. One cycle takes 24
    // frames at 30 per second, or 0.8 s.
    m.displays.push_back({"arrow", "arrow_pointer.png", {at(0, 40, 55), at(12, 40, 70), at(24, 40, 55)}});
    return {"ArrowAnimation", 80, 110, {m}};
}

} // namespace artgen
