/*
 * Checks how image files become shared textures: addImage resolves a name to a full path, reads
 * the size at once and leaves the pixels undecoded until getPixels asks for them. The tests follow
 * a texture through caching, removal from the cache, release and repeated decoding of its pixels,
 * and through files that are missing or damaged. Pictures are written into the writable directory
 * where a test needs its own contents, and the fixture's log shows how often a failure was
 * reported.
 */
#include "engine/gfx/TextureCache.h"

#include <gtest/gtest.h>

#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class TextureCacheTest : public GfxFixture {
protected:
    TextureCache& cache() { return engine.engine().getTextureCache(); }

    // Saves a picture of one colour as `name` in the writable directory.
    std::string savePicture(const std::string& name, int width, int height, uint8_t red) {
        std::vector<uint8_t> pixels;
        // Four bytes per pixel, red, green, blue and opaque alpha, so that a test can recognise
        // the picture by its first byte.
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {red, 0, 0, 255});
        const std::string path = engine.writablePath() + name;
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(Image(width, height, std::move(pixels)).saveToFile(path));
        return path;
    }
};

TEST_F(TextureCacheTest, OneTexturePerFullPathWithItsSizeKnownAtOnce) {
    const RefPtr<Texture> relative = cache().addImage("sheet.png");
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->getPath(), kGfxFixtures + "sheet.png");
    EXPECT_EQ(relative->getPixelsWide(), 8);
    EXPECT_EQ(relative->getPixelsHigh(), 4);
    EXPECT_EQ(relative->getContentSize(), Size(8, 4));
    // The full path must lead to the entry that the relative name created, otherwise one file
    // would be held twice.
    EXPECT_EQ(cache().addImage(kGfxFixtures + "sheet.png"), relative);
    EXPECT_EQ(cache().getTextureForKey(kGfxFixtures + "sheet.png"), relative.get());
    EXPECT_EQ(relative->getPixels().size(), 8u * 4u * 4u);
    EXPECT_NE(cache().addImage("tiny.png")->getUniqueId(), relative->getUniqueId());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TextureCacheTest, RemovingAKeyMakesTheNextLoadReadTheFileAgain) {
    const std::string path = savePicture("screenshot.png", 2, 3, 200);
    const RefPtr<Texture> first = cache().addImage(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixels()[0], 200);

    // Overwrites the file under the cached texture. Size and colour both differ, so a stale result
    // cannot pass for a fresh one below.
    savePicture("screenshot.png", 4, 1, 90);
    EXPECT_EQ(cache().addImage(path), first);  // still cached

    cache().removeTextureForKey(path);
    EXPECT_EQ(cache().getTextureForKey(path), nullptr);
    const RefPtr<Texture> second = cache().addImage(path);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // The id belongs to the texture object and not to its path, so anything stored under the old
    // id does not match the reloaded picture.
    EXPECT_NE(second->getUniqueId(), first->getUniqueId());
    EXPECT_EQ(second->getPixelsWide(), 4);
    EXPECT_EQ(second->getPixelsHigh(), 1);
    EXPECT_EQ(second->getPixels()[0], 90);
    EXPECT_EQ(first->getPixelsWide(), 2);  // whoever holds the old texture keeps it

    cache().removeAllTextures();
    EXPECT_EQ(cache().getTextureForKey(path), nullptr);
}

TEST_F(TextureCacheTest, ReleasedPixelsOfAFileAreDecodedAgainWhilePixelsMadeInMemoryStay) {
    const RefPtr<Texture> fromFile = cache().addImage(savePicture("picture.png", 2, 2, 120));
    // The size came from the file without its pixels being decoded.
    EXPECT_FALSE(fromFile->hasPixels()) << "decoded when first asked for";
    EXPECT_EQ(fromFile->getPixels()[0], 120);
    fromFile->releasePixels();
    EXPECT_FALSE(fromFile->hasPixels());
    EXPECT_EQ(fromFile->getPixels().size(), 16u);
    EXPECT_EQ(fromFile->getPixels()[0], 120);

    const RefPtr<Texture> inMemory = Texture::createWithImage(Image(1, 1, {7, 8, 9, 255}));
    // Without a file behind it, a release has to leave the pixels alone, since they could not be
    // brought back.
    inMemory->releasePixels();
    EXPECT_TRUE(inMemory->hasPixels()) << "there is no file to decode it from again";
    EXPECT_EQ(inMemory->getPixels()[0], 7);
}

TEST_F(TextureCacheTest, UnreadableFilesGiveNullWithOneLogLine) {
    const std::string png = readFixture("sheet.png");
    struct Case {
        const char* what;
        std::string name;
        std::string contents;  // not written when empty
        const char* logged;
    };
    // A header that claims 100000 x 4 pixels.
    std::string huge = png.substr(0, 24);
    // In a PNG the width is a big-endian number at byte 16 and the height follows at byte 20, so
    // 24 bytes end right after the height. 0x000186A0 is 100000. The explicit length is needed
    // because the string starts with a zero byte.
    huge.replace(16, 4, std::string("\x00\x01\x86\xA0", 4));
    const Case cases[] = {
        {"missing", "missing.png", "", "no such file"},
        {"not a PNG", "text.png", "just some text, long enough to hold a header", "not a readable PNG"},
        {"cut inside the header", "short.png", png.substr(0, 16), "not a readable PNG"},
        {"larger than any device draws", "huge.png", huge, "100000x4"},
    };
    for (const Case& c : cases) {
        // Clearing the log first lets each case count its own line.
        clearLog();
        if (!c.contents.empty()) writeFile(c.name, c.contents);
        EXPECT_FALSE(cache().addImage(c.name)) << c.what;
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(c.logged), std::string::npos) << c.what << ": " << logLines()[0];
    }
}

TEST_F(TextureCacheTest, APictureWhosePixelsDoNotDecodeIsTransparentAtItsDeclaredSize) {
    const std::string png = readFixture("sheet.png");
    // The header survives the cut, so loading succeeds and the size is known; the damage shows
    // once the pixels are decoded.
    const RefPtr<Texture> texture = cache().addImage(writeFile("cut.png", png.substr(0, png.size() - 20)));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(logLines().empty());
    // The result still has the full 8 * 4 * 4 = 128 bytes, all zero, so callers may index it by
    // the declared size.
    EXPECT_EQ(texture->getPixels(), std::vector<uint8_t>(8 * 4 * 4, 0));
    EXPECT_EQ(logLines().size(), 1u);
    texture->getPixels();
    EXPECT_EQ(logLines().size(), 1u);  // decoded once
}

TEST_F(TextureCacheTest, TexturesFromPixelsHaveTheirOwnIds) {
    const auto a = Texture::createWithImage(Image(1, 1, {1, 2, 3, 4}));
    const auto b = Texture::createWithImage(Image(1, 1, {1, 2, 3, 4}));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->getUniqueId(), b->getUniqueId());
    EXPECT_EQ(a->getPixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(a->getPath().empty());
    // An empty image gives no texture at all.
    EXPECT_FALSE(Texture::createWithImage(Image()));
}

TEST_F(TextureCacheTest, PixelRectsMustLieWhollyOnTheTexture) {
    const RefPtr<Texture> texture = cache().addImage("sheet.png");
    struct Case {
        Rect rect;
        bool inside;
    };
    // The texture is 8 x 4 and its far edges are inclusive: 4 + 4 = 8 still fits, 5 + 4 = 9 does
    // not. A negative width is refused even though both of its ends lie on the texture, while an
    // empty rect at the origin counts as inside.
    const Case cases[] = {
        {Rect(0, 0, 8, 4), true},   {Rect(4, 2, 4, 2), true},  {Rect(5, 0, 4, 1), false},
        {Rect(0, 1, 1, 4), false},  {Rect(-1, 0, 2, 2), false}, {Rect(2, 2, -1, 1), false},
        {Rect(0, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture->containsPixelRect(c.rect), c.inside)
            << c.rect.origin.x << "," << c.rect.origin.y << " " << c.rect.size.width << "x" << c.rect.size.height;
    }
}

}  // namespace
}  // namespace eng::test
