// Whole pictures drawn by the software renderer, compared with the committed
// references under tests/fixtures/golden/.
//
// The scene (200 x 300 design units): a dark background; a blue panel; over its top
// edge a badge turned 30 degrees, tinted and half transparent, and the same badge
// mirrored beside it; a bitmap-font label; a bar at 40 % with its label; a clipping
// scroll view whose rows and badge run past its edges, inside a clipping panel that
// cuts off its right side. Every picture and the font are made here, so the
// references depend on nothing but the engine.

#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace eng::test {
namespace {

constexpr int kTolerance = 3;

const GoldenImages& goldenImages() {
    static const GoldenImages images(TEST_FIXTURES_DIR "/golden", TEST_BINARY_DIR "/golden");
    return images;
}

// ---- pictures ----

Image pictureOf(int width, int height, const std::function<Color4B(int x, int y)>& colourAt) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = colourAt(x, y);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return Image(width, height, std::move(rgba));
}

// 48 x 48: a light square with a dark border, a red block in its top-left corner
// and a green one at the bottom, so that turns and mirrors show.
RefPtr<Texture> makeBadge() {
    return Texture::createWithImage(pictureOf(48, 48, [](int x, int y) {
        if (x < 3 || y < 3 || x >= 45 || y >= 45) return Color4B(30, 30, 30, 255);
        if (x < 18 && y < 18) return Color4B(220, 40, 40, 255);
        if (y >= 34 && x >= 12 && x < 36) return Color4B(40, 180, 60, 255);
        return Color4B(240, 240, 230, 255);
    }));
}

// 120 x 12: a bar from orange to yellow, left to right.
RefPtr<Texture> makeBar() {
    return Texture::createWithImage(pictureOf(120, 12, [](int x, int) {
        return Color4B(255, static_cast<uint8_t>(120 + x), 0, 255);
    }));
}

// A 5 x 7 pixel font for digits and '%', each pixel 2 x 2, white on transparent.
const char* const kGlyphs[] = {
    "01110100011001110101110011000101110", "00100011000010000100001000010001110",
    "01110100010000100010001000100011111", "11110000010000101110000010000111110",
    "00010001100101010010111110001000010", "11111100001111000001000011000101110",
    "00110010001000011110100011000101110", "11111000010001000100010000100001000",
    "01110100011000101110100011000101110", "01110100011000101111000010001001100",
    "11001110100001000100010000101110011",
};
constexpr char kGlyphCharacters[] = "0123456789%";
constexpr int kGlyphCount = 11;
constexpr int kCell = 12;  // glyph width 10 plus spacing

// Writes the font (the .fnt and its page) into `directory`; returns the .fnt path.
std::string writeFont(const std::string& directory) {
    const Image page = pictureOf(kGlyphCount * kCell, 16, [](int x, int y) {
        const int glyph = x / kCell, gx = (x % kCell) / 2, gy = (y - 1) / 2;
        const bool on = x % kCell < 10 && y >= 1 && gy < 7 && kGlyphs[glyph][gy * 5 + gx] == '1';
        return on ? Color4B::WHITE : Color4B::TRANSPARENT_BLACK;
    });
    page.saveToFile(directory + "golden_font.png");
    std::ofstream fnt(directory + "golden_font.fnt");
    fnt << "info face=\"Golden\" size=16\n"
        << "common lineHeight=16 base=15 scaleW=" << kGlyphCount * kCell << " scaleH=16 pages=1\n"
        << "page id=0 file=\"golden_font.png\"\n"
        << "chars count=" << kGlyphCount << "\n";
    for (int i = 0; i < kGlyphCount; ++i) {
        fnt << "char id=" << static_cast<int>(kGlyphCharacters[i]) << " x=" << i * kCell
            << " y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=" << kCell << " page=0\n";
    }
    return directory + "golden_font.fnt";
}

// ---- the scene ----

RefPtr<LayerColor> block(Color4B color, float x, float y, float width, float height) {
    auto layer = LayerColor::create(color, width, height);
    layer->setPosition(x, y);
    return layer;
}

RefPtr<Scene> buildScene(const Size& win, const std::string& fontPath) {
    auto scene = Scene::create();
    scene->addChild(block(Color4B(40, 44, 52, 255), 0, 0, win.width, win.height));

    auto panel = ui::Layout::create();
    panel->setContentSize(Size(160, 100));
    panel->setPosition(20, 170);
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(70, 110, 200));
    scene->addChild(panel);

    const RefPtr<Texture> badge = makeBadge();
    auto turned = Sprite::createWithTexture(badge);
    turned->setPosition(140, 262);
    turned->setRotation(30);
    turned->setColor(Color3B(255, 210, 140));
    turned->setOpacity(160);
    scene->addChild(turned);
    auto mirrored = Sprite::createWithTexture(badge);
    mirrored->setPosition(60, 220);
    mirrored->setFlippedX(true);
    scene->addChild(mirrored);

    auto number = Label::createWithBMFont(fontPath, "1234");
    number->setPosition(100, 150);
    number->setColor(Color3B(255, 230, 90));
    scene->addChild(number);

    scene->addChild(block(Color4B(15, 15, 20, 255), 20, 120, 120, 12));
    auto bar = ProgressTimer::create(Sprite::createWithTexture(makeBar()));
    bar->setAnchorPoint(Vec2::ZERO);
    bar->setPosition(20, 120);
    bar->setPercentage(40);
    scene->addChild(bar);
    auto percent = Label::createWithBMFont(fontPath, "40%");
    percent->setAnchorPoint(Vec2::ZERO);
    percent->setPosition(146, 118);
    scene->addChild(percent);

    // The scroll view shows the top 80 of its 200 units: rows cut at both edges, and a
    // badge past its right edge, which the outer panel cuts again at x 150.
    auto frame = ui::Layout::create();
    frame->setContentSize(Size(130, 100));
    frame->setPosition(20, 5);
    frame->setClippingEnabled(true);
    scene->addChild(frame);
    auto scroll = ui::ScrollView::create();
    scroll->setContentSize(Size(160, 80));
    scroll->setPosition(0, 10);
    scroll->setInnerContainerSize(Size(160, 200));
    scroll->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    scroll->setBackGroundColor(Color3B(25, 25, 30));
    frame->addChild(scroll);
    for (int row = 0; row < 6; ++row) {
        const uint8_t shade = static_cast<uint8_t>(90 + row * 30);
        scroll->addChild(block(Color4B(shade, 60, 255 - shade, 255), 10, 5.0f + row * 35, 140, 30));
    }
    auto inside = Sprite::createWithTexture(badge);
    inside->setPosition(150, 150);
    scroll->addChild(inside);
    return scene;
}

class RenderGoldenTest : public ::testing::Test {
protected:
    // An engine whose view has `frame` pixels and the 200 x 300 design under `policy`.
    void startEngine(Size frame, ResolutionPolicy policy) {
        TestEngineOptions options;
        options.frameSize = frame;
        options.designSize = Size(200, 300);
        options.policy = policy;
        engine.reset();  // the engine in use is the one made last and still alive
        engine = std::make_unique<TestEngine>(options);
        fontPath = writeFont(engine->writablePath());
    }
    // One frame of the scene on an offscreen screen of the frame's size.
    Picture drawFrame() {
        const Size frame = engine->director().getView()->getFrameSize();
        const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
        auto owned = SdlRenderer::createOffscreen(width, height);
        SdlRenderer& screen = *owned;
        engine->engine().getRenderContext().setScreenRenderer(std::move(owned));
        engine->runScene(buildScene(engine->director().getWinSize(), fontPath));
        return Picture{width, height, screen.readPixels()};
    }

    std::unique_ptr<TestEngine> engine;
    std::string fontPath;
};

TEST_F(RenderGoldenTest, TheSceneAsAScreenshot) {
    startEngine(Size(200, 300), ResolutionPolicy::SHOW_ALL);
    auto scene = buildScene(engine->director().getWinSize(), fontPath);
    engine->runScene(scene);
    auto target = RenderTexture::create(200, 300);
    target->begin();
    scene->visit();
    target->end();
    EXPECT_TRUE(goldenImages().matches("scene", Picture{200, 300, target->getPixels()}, kTolerance));
}

TEST_F(RenderGoldenTest, TheSceneOnScreens) {
    struct Case {
        const char* reference;
        Size frame;
        ResolutionPolicy policy;
    };
    const Case cases[] = {
        // Scaled to 0.8 between bands of 80 pixels.
        {"show_all_wide", Size(320, 240), ResolutionPolicy::SHOW_ALL},
        // 200 x 400 design units: the scene's top 100 units are background.
        {"fixed_width_tall", Size(150, 300), ResolutionPolicy::FIXED_WIDTH},
    };
    for (const Case& c : cases) {
        startEngine(c.frame, c.policy);
        EXPECT_TRUE(goldenImages().matches(c.reference, drawFrame(), kTolerance)) << c.reference;
    }
}

}  // namespace
}  // namespace eng::test
