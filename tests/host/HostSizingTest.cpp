// How the screen is fitted: the design area to a resized window, and the default
// window to the desktop.

#include "hosts/DesignFit.h"
#include "hosts/desktop/WindowSizing.h"

#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks the sizing arithmetic with plain numbers and no real window. designPolicyFor chooses a
// policy from the frame's proportions, refitView puts a new frame on an eng::View and, once a
// design resolution is set, fits the design area again, and defaultWindowSize and
// nextScreenshotPath are called directly with the room and the folder they work from.
TEST(DesignFit, ScreensWiderThanTheLimitShowTheWholeDesignArea) {
    struct Case {
        eng::Size frame;
        eng::ResolutionPolicy policy;
    };
    const Case cases[] = {
        {eng::Size(640, 1136), eng::ResolutionPolicy::FIXED_WIDTH},
        {eng::Size(720, 1280), eng::ResolutionPolicy::FIXED_WIDTH},
        {eng::Size(740, 1000), eng::ResolutionPolicy::SHOW_ALL},  // 0.74 in single precision is just above
        {eng::Size(739, 1000), eng::ResolutionPolicy::FIXED_WIDTH},
        {eng::Size(750, 1000), eng::ResolutionPolicy::SHOW_ALL},
        {eng::Size(1536, 2048), eng::ResolutionPolicy::SHOW_ALL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(designPolicyFor(c.frame), c.policy) << c.frame.width << "x" << c.frame.height;
    }
}

TEST(DesignFit, ARefitFollowsTheNewWindowOnceTheGameHasLaunched) {
    auto view = eng::View::create("test");
    refitView(*view, eng::Size(750, 1334));
    EXPECT_FALSE(view->hasDesignResolution()) << "before the launch only the frame changes";
    EXPECT_EQ(view->getWinSize(), eng::Size(750, 1334));

    view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::FIXED_WIDTH);
    refitView(*view, eng::Size(320, 640));
    EXPECT_EQ(view->getWinSize(), eng::Size(640, 1280)) << "narrow: the height follows";
    // 768 / 1024 is 0.75, so this refit switches to SHOW_ALL and must start again from the height
    // 1136, not from the 1280 of the step before. The smaller scale wins, 1024 / 1136 against 768
    // / 640.
    refitView(*view, eng::Size(768, 1024));
    EXPECT_EQ(view->getWinSize(), eng::Size(640, 1136)) << "wide: the whole area, with bands";
    EXPECT_FLOAT_EQ(view->getScaleY(), 1024.0f / 1136.0f);
}

TEST(WindowSizing, TheDefaultPhoneShrinksAtItsRatioToFitTheDesktop) {
    struct Case {
        ScreenSize room;
        ScreenSize window;
    };
    // 640 to 1136 is 40 to 71, so whole sizes at that ratio come in steps of 40 by 71. A room 1040
    // high takes 14 steps, 560 x 994, as 15 would need 1065. 640 x 1136 is the upper limit, and
    // one step remains even in a room too small for it.
    const Case cases[] = {
        {{1920, 1400}, {640, 1136}},
        {{1920, 1040}, {560, 994}},
        {{1280, 728}, {400, 710}},
        {{300, 2000}, {280, 497}},
        {{10, 10}, {40, 71}},
    };
    for (const Case& c : cases) {
        const ScreenSize window = defaultWindowSize(c.room);
        EXPECT_EQ(window, c.window) << c.room.width << "x" << c.room.height;
        EXPECT_EQ(window.height * 640, window.width * 1136) << "the design height stays 1136";
    }
}

TEST(WindowSizing, ScreenshotsNeverReplaceEarlierOnes) {
    eng::test::TemporaryDirectory data;
    EXPECT_EQ(nextScreenshotPath(data.path()), data.path() + "window-screenshot-001.png");
    std::ofstream(data.path() + "window-screenshot-001.png") << "taken";
    std::ofstream(data.path() + "window-screenshot-002.png") << "taken";
    EXPECT_EQ(nextScreenshotPath(data.path()), data.path() + "window-screenshot-003.png");
}

}  // namespace
