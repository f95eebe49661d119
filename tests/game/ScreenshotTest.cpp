// The screenshot that sharing attaches: the running scene saved at the window's size
// as "screenshot.png" in the writable directory, and its crop to 640 x 631 (without
// its first row) before a share, which a second crop leaves as it is.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;
using game::test::GameHarnessOptions;

// A booted game on a tab scene of the scene base alone.
struct ScreenshotScreen {
    // The options reach the harness before it boots, and a scene is entered here because scene()
    // dereferences the running layer.
    explicit ScreenshotScreen(const GameHarnessOptions& options = {}) : h(options) {
        h.boot();
        h.enterScene(kSceneHome, &BareScene::createScene);
    }
    Common& scene() { return *h.runningLayer(); }
    std::string path() const { return h.writablePath() + "screenshot.png"; }
    std::optional<eng::Image::Dimensions> saved() const { return eng::Image::readPngDimensionsOfFile(path()); }
    // A missing file gives an empty vector, since a stream that failed to open yields no
    // characters.
    std::vector<char> bytes() const {
        std::ifstream file(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // A picture whose every row tells its own number: red the low byte, green the high one.
    void writeNumberedRows(int width, int height) const {
        // The cast comes before the products, so they are computed in size_t rather than int.
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                uint8_t* pixel = &rgba[(static_cast<size_t>(row) * width + x) * 4];
                // One byte would repeat after 256 rows, so the number is split: row 631 is 0x277,
                // stored as red 0x77 (119) and green 2, and rowNumber reads back 119 + 2 * 256 =
                // 631.
                pixel[0] = static_cast<uint8_t>(row & 0xFF);
                pixel[1] = static_cast<uint8_t>(row >> 8);
                pixel[2] = 7;
                // Full alpha, so multiplying the colour by alpha would leave the row number
                // unchanged.
                pixel[3] = 255;
            }
        }
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(eng::Image(width, height, std::move(rgba)).saveToFile(path()));
    }

    GameHarness h;
};

// Takes the row before the column, the reverse of getPixel.
int rowNumber(const eng::Image& image, int row, int x) {
    const uint8_t* pixel = image.getPixel(x, row);
    return pixel[0] | (pixel[1] << 8);
}

TEST(Screenshot, SavesTheRunningSceneAtTheWindowSize) {
    struct Case {
        eng::Size frame;
        int width;
        int height;
    };
    // The saved width stays 640 for each frame: 750 x 1334 is scaled by 640 / 750, and 1334 * 640
    // / 750 = 1138.35 gives 1138 rows.
    for (const Case& c : {Case{{640, 1136}, 640, 1136}, Case{{640, 1280}, 640, 1280}, Case{{750, 1334}, 640, 1138}}) {
        GameHarnessOptions options;
        options.frameSize = c.frame;
        ScreenshotScreen screen(options);
        screen.scene().saveScreenShot(0);
        const auto saved = screen.saved();
        ASSERT_TRUE(saved.has_value()) << c.frame.height;
        EXPECT_EQ(saved->width, c.width) << c.frame.height;
        EXPECT_EQ(saved->height, c.height) << c.frame.height;
        EXPECT_TRUE(screen.h.logged("スクショ！" + screen.path())) << c.frame.height;
        EXPECT_TRUE(screen.h.logged("スクショ保存")) << c.frame.height;
    }
}

TEST(Screenshot, ANewScreenshotIsWhatTheNextLoadSees) {
    ScreenshotScreen screen;
    screen.writeNumberedRows(640, 631);
    // This load gives a cache the chance to hold the 631-row picture; without it the check after
    // the save could not catch a stale one.
    ASSERT_EQ(eng::Sprite::create(screen.path())->getContentSize().height, 631);
    screen.scene().saveScreenShot(0);
    EXPECT_EQ(eng::Sprite::create(screen.path())->getContentSize().height, 1136);
}

TEST(Screenshot, TheCropKeepsRowsOneTo631AndASecondCropChangesNothing) {
    ScreenshotScreen screen;
    screen.writeNumberedRows(640, 1136);
    screen.scene().screenShotTrimming();
    const auto cropped = eng::Image::decodeFile(screen.path());
    ASSERT_TRUE(cropped.has_value());
    EXPECT_EQ(cropped->getWidth(), 640);
    EXPECT_EQ(cropped->getHeight(), 631);
    // Both edge columns are read: a copy that started part-way into a row would give the last
    // column the next row's number. New row 0 is old row 1, and new row 630 is old row 631.
    for (const int x : {0, 639}) {
        EXPECT_EQ(rowNumber(*cropped, 0, x), 1) << x;
        EXPECT_EQ(rowNumber(*cropped, 630, x), 631) << x;
    }
    EXPECT_TRUE(screen.h.logged("スクショ保存"));
    // The cropped file, not the picture cached before, is what loads now.
    EXPECT_EQ(eng::Sprite::create(screen.path())->getContentSize().height, 631);

    const std::vector<char> once = screen.bytes();
    screen.scene().screenShotTrimming();
    // Comparing bytes catches what the size would not: a second cut would put row 2 at the top.
    EXPECT_EQ(screen.bytes(), once);
}

TEST(Screenshot, APictureNoTallerThanTheSharedOneOrNoneAtAllIsLeftAlone) {
    {
        ScreenshotScreen screen;
        // Exactly 631 rows is the boundary, the tallest picture that is not cropped; the absent
        // log line shows that nothing was saved again.
        screen.writeNumberedRows(640, 631);
        const std::vector<char> before = screen.bytes();
        screen.scene().screenShotTrimming();
        EXPECT_EQ(screen.bytes(), before);
        EXPECT_FALSE(screen.h.logged("スクショ保存"));
    }
    {
        ScreenshotScreen screen;
        screen.scene().screenShotTrimming();
        // The crop must not create a file where there was none.
        EXPECT_FALSE(screen.saved().has_value());
        EXPECT_FALSE(screen.h.logged("スクショ保存"));
    }
}

}  // namespace
