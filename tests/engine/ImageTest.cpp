#include "engine/gfx/Image.h"

#include <gtest/gtest.h>

#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class ImageTest : public GfxFixture {};

// A 3 x 2 picture whose every byte differs, alpha 0 and partial alpha included.
Image sampleImage() {
    std::vector<uint8_t> pixels(3 * 2 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 10);
    return Image(3, 2, std::move(pixels));
}

TEST_F(ImageTest, PngRoundTripKeepsEveryPixelWithAlpha) {
    const Image original = sampleImage();
    const std::string path = engine.writablePath() + "round.png";
    ASSERT_TRUE(original.saveToFile(path));
    ASSERT_TRUE(original.saveToFile(path));  // replaces the file

    const std::optional<Image> decoded = Image::decodeFile(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->getWidth(), 3);
    EXPECT_EQ(decoded->getHeight(), 2);
    EXPECT_EQ(decoded->getPixels(), original.getPixels());
    const auto size = Image::readPngDimensionsOfFile(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ImageTest, DecodesRowsTopFirstInRgbaOrder) {
    const std::optional<Image> sheet = Image::decodeFile(kGfxFixtures + "sheet.png");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->getWidth(), 8);
    ASSERT_EQ(sheet->getHeight(), 4);
    const uint8_t* topLeft = sheet->getPixel(0, 0);
    EXPECT_EQ(std::vector<uint8_t>(topLeft, topLeft + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
    const uint8_t* bottomRight = sheet->getPixel(7, 3);
    EXPECT_EQ(std::vector<uint8_t>(bottomRight, bottomRight + 4), (std::vector<uint8_t>{0, 255, 0, 135}));
}

TEST_F(ImageTest, CropCopiesTheRectClippedToThePicture) {
    const Image image = sampleImage();
    struct Case {
        const char* what;
        int x, y, width, height;
        int expectedWidth, expectedHeight;
        int firstPixelX, firstPixelY;
    };
    const Case cases[] = {
        {"skip the top row", 0, 1, 3, 1, 3, 1, 0, 1},
        {"inner pixel", 1, 0, 1, 1, 1, 1, 1, 0},
        {"partly outside", 2, -1, 5, 5, 1, 2, 2, 0},
        {"wholly outside", 5, 0, 2, 2, 0, 0, 0, 0},
        {"negative size", 0, 0, -2, 2, 0, 0, 0, 0},
        {"huge rect", 1, 1, 0x7FFFFFFF, 0x7FFFFFFF, 2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const Image cropped = image.crop(c.x, c.y, c.width, c.height);
        EXPECT_EQ(cropped.getWidth(), c.expectedWidth) << c.what;
        EXPECT_EQ(cropped.getHeight(), c.expectedHeight) << c.what;
        if (cropped.isEmpty()) continue;
        const uint8_t* expected = image.getPixel(c.firstPixelX, c.firstPixelY);
        EXPECT_EQ(std::vector<uint8_t>(cropped.getPixel(0, 0), cropped.getPixel(0, 0) + 4),
                  std::vector<uint8_t>(expected, expected + 4))
            << c.what;
    }
}

TEST_F(ImageTest, BadDataGivesNothingAndOneLogLine) {
    const std::string png = readFixture("sheet.png");
    const auto bytes = [](const std::string& s) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    };
    struct Case {
        const char* what;
        std::string data;
    };
    // A text chunk announcing 1000 bytes after the header, of which 100 arrive.
    const std::string cutText = png.substr(0, 33) + std::string("\0\0\x03\xe8tEXt", 8) + std::string(100, 'x');
    // The sheet's header claiming 5000 x 5000 pixels, its CRC left as it was: the size
    // is refused before the decoder could look at the checksum or the pixels.
    std::string huge = png;
    huge.replace(16, 8, std::string("\0\0\x13\x88\0\0\x13\x88", 8));
    const Case cases[] = {
        {"empty", ""},
        {"a bitmap, not a PNG", "BM" + std::string(60, '\0')},
        {"more pixels than a picture may have", huge},
        {"not a picture", "hello, world"},
        {"cut inside the pixel data", png.substr(0, png.size() - 20)},
        {"cut inside the header", png.substr(0, 20)},
        {"cut inside a text chunk", cutText},
        {"cut before the end chunk", png.substr(0, png.size() - 12)},
    };
    for (const Case& c : cases) {
        clearLog();
        EXPECT_FALSE(Image::decode(bytes(c.data))) << c.what;
        EXPECT_EQ(logLines().size(), 1u) << c.what;
    }
    clearLog();
    EXPECT_FALSE(Image::decode(bytes(huge)));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("5000 x 5000"), std::string::npos) << logLines()[0];
    clearLog();
    EXPECT_FALSE(Image::decodeFile(engine.writablePath() + "missing.png"));
    EXPECT_EQ(logLines().size(), 1u);

    EXPECT_TRUE(Image::readPngDimensions(bytes(png.substr(0, 24))));
    EXPECT_FALSE(Image::readPngDimensions(bytes(png.substr(0, 23))));
    EXPECT_FALSE(Image::readPngDimensions(bytes(std::string(24, 'x'))));
}

TEST_F(ImageTest, SavingNothingOrIntoAMissingFolderFailsWithOneLogLine) {
    EXPECT_FALSE(Image().saveToFile(engine.writablePath() + "empty.png"));
    EXPECT_FALSE(sampleImage().saveToFile(engine.writablePath() + "no/such/folder/x.png"));
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_TRUE(Image(2, 2, std::vector<uint8_t>(15)).isEmpty());  // wrong byte count
}

}  // namespace
}  // namespace eng::test
