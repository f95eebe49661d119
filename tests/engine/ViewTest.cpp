/*
 * Checks how a view fits a fixed design size into a device frame and how the director reports the
 * result. The frame size is set first, then the design size with a policy, which together give the
 * window size, the scale and the viewport. Device points are then converted back through that
 * viewport.
 */
#include "engine/core/View.h"

#include "engine/core/Director.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace eng::test {
namespace {

TEST(View, DesignResolutionPoliciesGiveWindowSizeScaleAndViewport) {
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        Size win;
        float scale;
        Rect viewport;
    };
    // SHOW_ALL takes the smaller of the two ratios: for 1280 x 2560 these are 2 and about 2.25, so
    // the scale is 2, the height 1136 * 2 = 2272, and each band (2560 - 2272) / 2 = 144.
    // FIXED_WIDTH takes the width's ratio, 720 / 640 = 1.125, and lets the window height follow:
    // 1280 / 1.125 is about 1137.8.
    const Case cases[] = {
        {"same size", {640, 1136}, ResolutionPolicy::SHOW_ALL, {640, 1136}, 1, {0, 0, 640, 1136}},
        {"wide screen, bands left and right", {768, 1024}, ResolutionPolicy::SHOW_ALL, {640, 1136}, 1024.0f / 1136,
         {(768 - 640 * 1024.0f / 1136) / 2, 0, 640 * 1024.0f / 1136, 1024}},
        {"narrow screen, bands above and below", {1280, 2560}, ResolutionPolicy::SHOW_ALL, {640, 1136}, 2,
         {0, 144, 1280, 2272}},
        {"fixed width 640 x 960", {640, 960}, ResolutionPolicy::FIXED_WIDTH, {640, 960}, 1, {0, 0, 640, 960}},
        {"fixed width 720 x 1280", {720, 1280}, ResolutionPolicy::FIXED_WIDTH, {640, 1280 * 640.0f / 720}, 1.125f,
         {0, 0, 720, 1280}},
    };
    for (const Case& c : cases) {
        auto view = View::create("My Game");
        view->setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(view->getWinSize(), c.frame) << c.name << ": before the design resolution";
        view->setDesignResolutionSize(640, 1136, c.policy);
        EXPECT_EQ(view->getWinSize(), c.win) << c.name;
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale) << c.name;
        const Rect& viewport = view->getViewportRect();
        EXPECT_NEAR(viewport.origin.x, c.viewport.origin.x, 1e-3) << c.name;
        EXPECT_NEAR(viewport.origin.y, c.viewport.origin.y, 1e-3) << c.name;
        EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 1e-3) << c.name;
        EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 1e-3) << c.name;
        EXPECT_EQ(view->getViewName(), "My Game");
    }
}

TEST(View, DevicePointsBecomeDesignPointsThroughTheViewport) {
    auto view = View::create("My Game");
    view->setFrameSize(1280, 2560);
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);  // bands of 144 px
    struct Case {
        Vec2 device;
        Vec2 design;
    };
    // Device y runs down and design y runs up, so y becomes 1136 - (y - 144) / 2. The device's top
    // edge lies in the band and gives 1136 + 72 = 1208: points outside the viewport are not
    // clamped.
    for (const Case& c : {Case{{0, 144}, {0, 1136}}, Case{{1280, 2416}, {640, 0}}, Case{{640, 1280}, {320, 568}},
                          Case{{0, 0}, {0, 1208}}}) {
        const Vec2 design = view->convertToDesign(c.device);
        EXPECT_NEAR(design.x, c.design.x, 1e-3) << c.device.x << "," << c.device.y;
        EXPECT_NEAR(design.y, c.design.y, 1e-3) << c.device.x << "," << c.device.y;
    }
}

TEST(View, InvalidDesignSizeIsIgnored) {
    auto view = View::create("My Game");
    view->setDesignResolutionSize(0, 1136, ResolutionPolicy::SHOW_ALL);
    // A zero width leaves the view as if no design size had been given.
    EXPECT_FALSE(view->hasDesignResolution());
}

class DirectorWindowTest : public EngineFixture {};

TEST_F(DirectorWindowTest, WindowSizeComesFromTheViewBeforeAndAfterTheDesignResolution) {
    Director& director = engine.director();
    auto view = View::create("My Game");
    view->setFrameSize(640, 960);
    director.setView(view);
    EXPECT_EQ(director.getWinSize(), Size(640, 960));
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_WIDTH);
    // The width ratio is 1, so the height stays at the frame's 960 and the design height of 1136
    // is not used.
    EXPECT_EQ(director.getWinSize(), Size(640, 960));
    EXPECT_EQ(director.getVisibleSize(), Size(640, 960));
    // Without a view the director reports a zero size and keeps nothing of the last one.
    director.setView(nullptr);
    EXPECT_EQ(director.getWinSize(), Size::ZERO);
}

}  // namespace
}  // namespace eng::test
