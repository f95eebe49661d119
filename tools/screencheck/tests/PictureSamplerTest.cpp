#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture.h"
#include "tests/game/support/GameHarness.h"
#include "tools/screencheck/PictureSampler.h"

namespace screencheck {
namespace {

// A texture with one opaque texel, everything else clear.
eng::RefPtr<eng::Texture> oneTexel(int width, int height, int x, int y) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height) * 4);
    pixels[static_cast<size_t>(y * width + x) * 4 + 3] = 255;
    return eng::Texture::createWithImage(eng::Image(width, height, std::move(pixels)));
}

// A 2 x 3 picture whose top-left pixel alone is opaque, stored as each kind of frame;
// the sprite hangs its content from the world origin. The pixel must be found where
// the renderer draws it.
TEST(PictureSampler, FindsThePixelWhereTheRendererDrawsIt) {
    game::test::GameHarness h;
    h.boot();
    struct Case {
        const char* frame;
        eng::RefPtr<eng::SpriteFrame> picture;
        bool flipped;
        eng::Vec2 opaqueAt;  // world point of the opaque pixel's centre
        eng::Vec2 clearAt;
    };
    const Case cases[] = {
        {"plain", eng::SpriteFrame::create(oneTexel(2, 3, 0, 0).get(), eng::Rect(0, 0, 2, 3)), false, {0.5f, 2.5f},
         {1.5f, 2.5f}},
        {"mirrored", eng::SpriteFrame::create(oneTexel(2, 3, 0, 0).get(), eng::Rect(0, 0, 2, 3)), true, {1.5f, 2.5f},
         {0.5f, 2.5f}},
        // Turned clockwise on the texture: the picture's top-left lies at the texture's top-right.
        {"turned", eng::SpriteFrame::create(oneTexel(3, 2, 2, 0).get(), eng::Rect(0, 0, 2, 3), true, eng::Vec2::ZERO,
                                            eng::Size(2, 3)),
         false, {0.5f, 2.5f}, {0.5f, 0.5f}},
        // Trimmed from a 4 x 5 picture whose top-left corner it keeps.
        {"trimmed", eng::SpriteFrame::create(oneTexel(2, 3, 0, 0).get(), eng::Rect(0, 0, 2, 3), false,
                                             eng::Vec2(-1, 1), eng::Size(4, 5)),
         false, {0.5f, 4.5f}, {3.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrame(c.picture.get());
        sprite->setAnchorPoint(eng::Vec2::ZERO);
        sprite->setFlippedX(c.flipped);
        const PictureSampler sampler(*sprite);
        EXPECT_FLOAT_EQ(sampler.alphaAt(c.opaqueAt), 1.0f) << c.frame;
        EXPECT_FLOAT_EQ(sampler.alphaAt(c.clearAt), 0.0f) << c.frame;
        // The same pixel, counted from the picture's own top-left corner.
        const auto pixel = sampler.framePixel(c.opaqueAt);
        ASSERT_TRUE(pixel.has_value()) << c.frame;
        EXPECT_FLOAT_EQ(pixel->x, 0.5f) << c.frame;
        EXPECT_FLOAT_EQ(pixel->y, 0.5f) << c.frame;
        EXPECT_FLOAT_EQ(sampler.worldPoint(*pixel).x, c.opaqueAt.x) << c.frame;
        EXPECT_FLOAT_EQ(sampler.worldPoint(*pixel).y, c.opaqueAt.y) << c.frame;

        sprite->setOpacity(128);
        EXPECT_NEAR(PictureSampler(*sprite).alphaAt(c.opaqueAt), 128.0f / 255.0f, 1e-6) << c.frame;
    }
}

}  // namespace
}  // namespace screencheck
