/*
 * Checks that nodes visited between a texture's begin and end are drawn into its pixels instead of
 * onto the screen, and that the picture survives being saved as a PNG and read back. A typical
 * test begins a texture, visits a few coloured squares, ends it and looks at single pixels. The
 * drawing goes to whichever renderer the engine's render context holds as active, so begin and end
 * have to enclose the visits. Nodes are placed with y pointing up while pixel rows are counted
 * from the top, so expected rows are turned over.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/RenderContext.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace eng::test {
namespace {

class RenderTextureTest : public EngineFixture {
protected:
    // Each pixel takes four bytes, top row first: (5, 3) in a picture 8 wide starts at byte (3 * 8
    // + 5) * 4 = 116. x and y must lie inside the picture.
    static Color4B pixelOf(const std::vector<uint8_t>& rgba, int width, int x, int y) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    // x and y place the lower-left corner in the parent's space.
    static RefPtr<LayerColor> square(Color4B color, float x, float y, float side) {
        auto layer = LayerColor::create(color, side, side);
        layer->setPosition(x, y);
        return layer;
    }
    // saveToFile is given the bare name and writes into this directory; decodeFile and
    // renderNodeToPng get the full path.
    std::string writable(const std::string& name) const { return engine.writablePath() + name; }
};

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

TEST_F(RenderTextureTest, NeedsAPositiveSize) {
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
    EXPECT_EQ(RenderTexture::create(4, -4), nullptr);
    auto texture = RenderTexture::create(5, 3);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    EXPECT_EQ(texture->getPixelsHigh(), 3);
    EXPECT_EQ(texture->getPixels(), std::vector<uint8_t>(5 * 3 * 4, 0)) << "starts transparent";
}

TEST_F(RenderTextureTest, VisitBetweenBeginAndEndDrawsIntoItAndNotOnTheScreen) {
    // The reference is taken before the pointer moves into the render context, which owns the
    // recorder from then on.
    auto owned = std::make_unique<RecordingRenderer>();
    RecordingRenderer& screen = *owned;
    engine.engine().getRenderContext().setScreenRenderer(std::move(owned));
    auto scene = Scene::create();
    auto parent = Node::create();
    parent->setPosition(4, 2);
    scene->addChild(parent);
    auto child = square(kRed, 1, 1, 2);  // at (5, 3) in the world
    parent->addChild(child);

    auto texture = RenderTexture::create(8, 8);
    texture->begin();
    child->visit();
    texture->end();
    child->visit();  // after end: the screen's turn

    const std::vector<uint8_t> pixels = texture->getPixels();
    // World (5..7, 3..5): columns 5 and 6, rows 3 and 4 from the top of 8.
    EXPECT_EQ(pixelOf(pixels, 8, 5, 3), kRed);
    EXPECT_EQ(pixelOf(pixels, 8, 6, 4), kRed);
    // The neighbours just left of, above and below the square stay clear, which pins three of its
    // edges.
    EXPECT_EQ(pixelOf(pixels, 8, 4, 3), Color4B::TRANSPARENT_BLACK);
    EXPECT_EQ(pixelOf(pixels, 8, 5, 2), Color4B::TRANSPARENT_BLACK);
    EXPECT_EQ(pixelOf(pixels, 8, 5, 5), Color4B::TRANSPARENT_BLACK);
    EXPECT_EQ(screen.commands().size(), 1u) << "only the visit after end reached the screen";
}

TEST_F(RenderTextureTest, WorksWithTheNullRendererOnTheScreen) {
    auto scene = Scene::create();
    scene->addChild(square(kBlue, 0, 0, 4));
    engine.runScene(scene);
    auto texture = RenderTexture::create(4, 4);
    texture->begin();
    scene->visit();
    texture->end();
    // The square fills all 16 pixels, so the last one in the buffer must be blue too.
    EXPECT_EQ(pixelOf(texture->getPixels(), 4, 3, 3), kBlue);
}

TEST_F(RenderTextureTest, TheInnermostBegunTextureGetsTheDrawingUntilItEnds) {
    auto outer = RenderTexture::create(2, 2);
    auto inner = RenderTexture::create(2, 2);
    auto red = square(kRed, 0, 0, 2);
    auto blue = square(kBlue, 0, 0, 2);
    // Begun textures nest like a stack: inner's end hands the drawing back to outer, not to the
    // screen, so they are ended in reverse order.
    outer->begin();
    inner->begin();
    red->visit();
    inner->end();
    blue->visit();
    outer->end();
    EXPECT_EQ(pixelOf(inner->getPixels(), 2, 0, 0), kRed);
    EXPECT_EQ(pixelOf(outer->getPixels(), 2, 0, 0), kBlue);
}

TEST_F(RenderTextureTest, EachBeginStartsFromATransparentPicture) {
    auto texture = RenderTexture::create(2, 2);
    auto red = square(kRed, 0, 0, 1);
    texture->begin();
    red->visit();
    texture->end();
    // At (0, 0) the square filled the bottom-left pixel, which is (0, 1) counted from the top; at
    // (1, 1) it fills the top-right one, (1, 0).
    red->setPosition(1, 1);
    texture->begin();
    red->visit();
    texture->end();
    const std::vector<uint8_t> pixels = texture->getPixels();
    EXPECT_EQ(pixelOf(pixels, 2, 0, 1), Color4B::TRANSPARENT_BLACK) << "the first drawing is gone";
    EXPECT_EQ(pixelOf(pixels, 2, 1, 0), kRed);
}

TEST_F(RenderTextureTest, UnpairedBeginAndEndAreIgnored) {
    auto texture = RenderTexture::create(2, 2);
    texture->end();
    texture->begin();
    // A second begin on the same texture logs and does not nest, so the single end below is enough
    // to make the screen active again.
    texture->begin();
    texture->end();
    EXPECT_EQ(&engine.engine().getRenderContext().getActiveRenderer(),
              &engine.engine().getRenderContext().getScreenRenderer());
    EXPECT_EQ(engine.log().messages(),
              (std::vector<std::string>{"RenderTexture: end without begin", "RenderTexture: begin twice"}));
}

TEST_F(RenderTextureTest, ATextureDroppedWhileBegunStopsTakingTheDrawing) {
    auto texture = RenderTexture::create(2, 2);
    texture->begin();
    // Releases the test's reference with no end called; the context must not be left with a
    // destroyed target as its active renderer.
    texture.reset();
    EXPECT_EQ(&engine.engine().getRenderContext().getActiveRenderer(),
              &engine.engine().getRenderContext().getScreenRenderer());
}

TEST_F(RenderTextureTest, SavesAPngWithAlphaIntoTheWritableDirectoryReplacingTheOldFile) {
    {
        // The inner scope closes the stream, so the old bytes are in the file before the picture
        // is saved over them.
        std::ofstream old(writable("shot.png"));
        old << "an older file";
    }
    auto texture = RenderTexture::create(3, 2);
    auto half = square(Color4B(0, 255, 0, 128), 0, 0, 1);  // the bottom-left pixel
    texture->begin();
    half->visit();
    texture->end();
    ASSERT_TRUE(texture->saveToFile("shot.png"));
    const std::optional<Image> saved = Image::decodeFile(writable("shot.png"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->getWidth(), 3);
    EXPECT_EQ(saved->getHeight(), 2);
    EXPECT_EQ(saved->getPixels(), texture->getPixels());
    EXPECT_EQ(saved->getPixel(0, 1)[3], 128) << "alpha kept";
    EXPECT_EQ(saved->getPixel(2, 0)[3], 0);

    ASSERT_TRUE(texture->saveToFile("opaque.png", false));
    const std::optional<Image> opaque = Image::decodeFile(writable("opaque.png"));
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(opaque->getPixel(2, 0)[3], 255) << "without RGBA every pixel is opaque";

    EXPECT_FALSE(texture->saveToFile("no/such/folder/shot.png"));
}

TEST_F(RenderTextureTest, RenderNodeToPngTakesWholePixelsOfTheSize) {
    auto scene = Scene::create();
    scene->addChild(square(kRed, 0, 0, 100));
    const std::string path = writable("scene.png");
    // Fractions are cut off, not rounded: 10.9 by 4.2 gives 10 by 4 pixels, and the width of 0.5
    // below becomes 0, which fails and leaves no file.
    ASSERT_TRUE(renderNodeToPng(*scene, Size(10.9f, 4.2f), path));
    const std::optional<Image> saved = Image::decodeFile(path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->getWidth(), 10);
    EXPECT_EQ(saved->getHeight(), 4);
    EXPECT_EQ(Color4B(saved->getPixel(9, 3)[0], 0, 0, saved->getPixel(9, 3)[3]), kRed);
    EXPECT_FALSE(renderNodeToPng(*scene, Size(0.5f, 10), writable("empty.png")));
    EXPECT_FALSE(std::filesystem::exists(writable("empty.png")));
}

// The screenshot's round trip: the window's picture saved, loaded back as a sprite,
// its first row left out by a texture rect and the rest drawn into a 631-row picture
// saved over it.
TEST_F(RenderTextureTest, AScreenshotLoadsBackAndCropsBelowItsFirstRow) {
    // One-unit rows across the window, counted from the top: 0 red, 1 green, 631
    // yellow, 632 blue; black elsewhere.
    const Color4B green(0, 255, 0, 255), yellow(255, 255, 0, 255);
    auto scene = Scene::create();
    // Added first so that the coloured rows draw on top of it.
    scene->addChild(LayerColor::create(Color4B::BLACK, 640, 1136));
    const std::pair<int, Color4B> rows[] = {{0, kRed}, {1, green}, {631, yellow}, {632, kBlue}};
    for (const auto& [row, color] : rows) {
        auto line = LayerColor::create(color, 640, 1);
        // Row 0 lies at y 1135, row 631 at 504 and row 632 at 503. Red and blue sit just outside
        // the crop, so a shift of one row either way would bring one of them in.
        line->setPosition(0, static_cast<float>(1135 - row));
        scene->addChild(line);
    }
    engine.runScene(scene);
    const std::string path = writable("screenshot.png");
    ASSERT_TRUE(renderNodeToPng(*scene, engine.director().getWinSize(), path));

    auto crop = [&] {
        // The file changes between the two calls but its path does not, so a texture still cached
        // under that key would show the old 1136 rows.
        TextureCache::getInstance()->removeTextureForKey(path);
        auto shot = Sprite::create(path);
        if (!shot || shot->getContentSize().height <= 631) return false;
        // The rect counts from the picture's top: y 1 with height 631 takes rows 1 to 631.
        shot->setTextureRect(Rect(0, 1, 640, 631));
        // Puts the sprite's lower-left corner at the origin, so the 640 by 631 crop covers the
        // target exactly.
        shot->setAnchorPoint(Vec2::ZERO);
        auto target = RenderTexture::create(640, 631);
        target->begin();
        shot->visit();
        target->end();
        return target->saveToFile("screenshot.png");
    };
    ASSERT_TRUE(crop());
    std::optional<Image> cropped = Image::decodeFile(path);
    ASSERT_TRUE(cropped.has_value());
    ASSERT_EQ(cropped->getWidth(), 640);
    ASSERT_EQ(cropped->getHeight(), 631);
    // Captures the optional by reference, so after the reload below it reads the new picture.
    auto colourAt = [&](int x, int y) {
        const uint8_t* p = cropped->getPixel(x, y);
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    for (int x : {0, 320, 639}) {
        EXPECT_EQ(colourAt(x, 0), green) << "the old row 1 is the first";
        EXPECT_EQ(colourAt(x, 630), yellow) << "the old row 631 is the last";
        EXPECT_EQ(colourAt(x, 315), Color4B::BLACK);
    }

    // The file is now 631 rows high, so crop returns at its height test, before it draws or saves.
    EXPECT_FALSE(crop()) << "631 rows are left as they are";
    cropped = Image::decodeFile(path);
    ASSERT_TRUE(cropped.has_value());
    EXPECT_EQ(cropped->getHeight(), 631);
    EXPECT_EQ(colourAt(0, 0), green);
}

}  // namespace
}  // namespace eng::test
