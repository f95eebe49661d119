/*
 * Loads sprite sheets, from fixture files and from text built in the test, and checks the frames,
 * textures and log lines that result. A sheet names its texture, which is looked up beside the
 * sheet, and its frames are then found by name in one cache shared by all sheets. An unusable
 * sheet adds no frames, while an unusable frame is left out and the rest of its sheet stays.
 * Failed lookups by name are logged too, so tests that count log lines have to mind the order of
 * their calls.
 */
#include "engine/gfx/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

class SpriteFrameCacheTest : public GfxFixture {
protected:
    SpriteFrameCache& cache() { return engine.engine().getSpriteFrameCache(); }

    // A sheet document on the fixture texture with `frames` as the frames dict body.
    static std::string sheetText(const std::string& frames, const std::string& texture = "<string>sheet.png</string>") {
        return "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key>" +
               texture + "</dict></dict></plist>";
    }
    static std::string frameEntry(const std::string& name, const std::string& fields) {
        return "<key>" + name + "</key><dict>" + fields + "</dict>";
    }
    // `text` with the frame names good.png and bad.png made unique by `suffix`.
    static std::string renamed(std::string text, const std::string& suffix) {
        for (const std::string name : {"good", "bad"}) {
            // Matching the whole key element leaves values alone, such as a texture name or a
            // rect.
            const std::string from = "<key>" + name + ".png</key>";
            const std::string to = "<key>" + name + suffix + ".png</key>";
            // The search goes on behind the inserted text, so a replacement is not itself searched
            // again.
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                text.replace(at, from.size(), to);
            }
        }
        return text;
    }
    // A 2 x 2 frame at the origin lies within the fixture texture, where red.png already covers 4
    // x 4, so it loads whatever is wrong with its neighbour.
    static std::string goodFrame(const std::string& name) {
        return frameEntry(name, "<key>frame</key><string>{{0,0},{2,2}}</string>");
    }
};

TEST_F(SpriteFrameCacheTest, ReadsEveryFrameOfTheSheetWithItsGeometry) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheet.plist"));
    struct Expected {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
    };
    // The rect keeps the upright size even for a rotated frame: green.png is 3 x 2 here.
    const Expected frames[] = {
        {"red.png", Rect(0, 0, 4, 4), false, Vec2(0, 0), Size(4, 4)},
        {"green.png", Rect(4, 0, 3, 2), true, Vec2(1, -1), Size(5, 4)},
    };
    // The texture cache is keyed by the full path, although the sheet was asked for by its bare
    // name.
    const Texture* texture = engine.engine().getTextureCache().getTextureForKey(kGfxFixtures + "sheet.png");
    ASSERT_NE(texture, nullptr);
    for (const Expected& e : frames) {
        const SpriteFrame* frame = cache().getSpriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr) << e.name;
        EXPECT_EQ(frame->getTexture(), texture) << e.name;
        EXPECT_EQ(frame->getRect(), e.rect) << e.name;
        EXPECT_EQ(frame->isRotated(), e.rotated) << e.name;
        EXPECT_EQ(frame->getOffset(), e.offset) << e.name;
        EXPECT_EQ(frame->getOriginalSize(), e.originalSize) << e.name;
    }
    // Rotated by a quarter turn, the 3 x 2 picture covers 2 x 3 pixels of the texture.
    EXPECT_EQ(cache().getSpriteFrameByName("green.png")->getTextureRegion(), Rect(4, 0, 2, 3));
    // The offset is measured between centres. In the 5 x 4 original the 3 x 2 picture would start
    // at (1, 1) if centred; the offset (1, -1) moves it to (2, 0).
    EXPECT_EQ(cache().getSpriteFrameByName("green.png")->getPictureRectInOriginal(), Rect(2, 0, 3, 2));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, AddingTheSameSheetAgainIsHarmless) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* red = cache().getSpriteFrameByName("red.png");
    auto sprite = Sprite::createWithSpriteFrameName("red.png");
    // Loading again succeeds but must not build new frames: sprites hold pointers to the old ones,
    // and the comparisons below are by address.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cache().addSpriteFramesWithFile("sheet.plist"));
    // The full path has to be recognised as the same sheet as the short name.
    EXPECT_TRUE(cache().addSpriteFramesWithFile(kGfxFixtures + "sheet.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("red.png"), red);
    EXPECT_EQ(sprite->getSpriteFrame(), red);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, AMissingFrameGivesNullAndOneLogLine) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("blue.png"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("blue.png"), std::string::npos);
    clearLog();
    // Creating a sprite from an unknown name gives null and passes on the lookup's one log line
    // without adding a second.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("blue.png"));
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, AFrameIsNamedByTheFirstNameItIsKeptUnder) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* red = cache().getSpriteFrameByName("red.png");
    EXPECT_EQ(cache().getNameOf(red), "red.png");
    // One frame may be kept under several names. "alias.png" sorts before "red.png", so it becomes
    // the reported name although it was added later.
    cache().addSpriteFrame(red, "alias.png");
    EXPECT_EQ(cache().getNameOf(red), "alias.png") << "the first in name order";
    // A frame that was never added to the cache has no name, and null is answered in the same way
    // with an empty string.
    auto loose = SpriteFrame::create(red->getTexture(), Rect(0, 0, 1, 1));
    EXPECT_EQ(cache().getNameOf(loose.get()), "");
    EXPECT_EQ(cache().getNameOf(nullptr), "");
}

TEST_F(SpriteFrameCacheTest, TheTextureIsFoundNextToTheSheet) {
    // The same file names in another folder: the sheet there must use its own texture.
    copyFixture("sheet.plist", "other/sheet.plist");
    copyFixture("sheet.png", "other/sheet.png");
    ASSERT_TRUE(cache().addSpriteFramesWithFile(engine.writablePath() + "other/sheet.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("red.png")->getTexture()->getPath(),
              engine.writablePath() + "other/sheet.png");
    // Sheets are told apart by path, so loading the copy does not make the fixture's sheet.plist
    // count as loaded.
    EXPECT_EQ(cache().getSheetTexture(engine.writablePath() + "other/sheet.plist"),
              cache().getSpriteFrameByName("red.png")->getTexture());
    EXPECT_EQ(cache().getSheetTexture("sheet.plist"), nullptr) << "not loaded";
}

TEST_F(SpriteFrameCacheTest, BadSheetsAndFramesAreLeftOutWithOneLogLine) {
    // Without this copy the texture lookup would fail first, and the cases about single frames
    // would never get as far as their frames.
    copyFixture("sheet.png", "sheet.png");  // the texture next to the sheets written below
    const std::string good = goodFrame("good.png");
    const std::string wholeSheet = readFixture("sheet.plist");
    struct Case {
        const char* what;
        std::string text;  // no file is written when empty
        bool loads;        // whether the sheet counts as loaded (good.png then exists)
    };
    // Cases marked false fail as a whole sheet: unreadable text, a wrong structure or no usable
    // texture. Those marked true lose only bad.png. In the rotated case the 2 x 5 frame covers 5 x
    // 2 on the texture, so from x 4 it reaches x 9. A wrong optional field, such as a text for
    // rotated or a negative sourceSize, also drops the frame instead of falling back to a default.
    const Case cases[] = {
        {"missing file", "", false},
        {"cut short", wholeSheet.substr(0, wholeSheet.size() / 2), false},
        {"not a plist", "frames: red.png", false},
        {"root is an array", "<plist><array/></plist>", false},
        {"frames is a string", "<plist><dict><key>frames</key><string>x</string><key>metadata</key><dict>"
                               "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>",
         false},
        {"no metadata", "<plist><dict><key>frames</key><dict/></dict></plist>", false},
        {"texture name is a number", sheetText(good, "<integer>3</integer>"), false},
        {"texture file missing", sheetText(good, "<string>nothing.png</string>"), false},
        {"texture file is no picture", sheetText(good, "<string>sheet.plist</string>"), false},
        {"frame is not a dict", sheetText(good + "<key>bad.png</key><string>{{0,0},{1,1}}</string>"), true},
        {"frame rect missing", sheetText(good + frameEntry("bad.png", "<key>rotated</key><false/>")), true},
        {"frame rect is a number", sheetText(good + frameEntry("bad.png", "<key>frame</key><integer>4</integer>")),
         true},
        {"frame rect short", sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{4}}</string>")),
         true},
        {"frame rect with trailing text",
         sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{4,4}}x</string>")), true},
        {"frame rect not finite",
         sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{nan,4}}</string>")), true},
        {"rotated is text", sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{1,1}}</string>"
                                                                   "<key>rotated</key><string>true</string>")),
         true},
        {"offset unreadable", sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{1,1}}</string>"
                                                                     "<key>offset</key><string>{1}</string>")),
         true},
        {"negative source size",
         sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{0,0},{1,1}}</string>"
                                                "<key>sourceSize</key><string>{-1,1}</string>")),
         true},
        {"frame outside the texture", sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{6,0},{4,4}}</string>")),
         true},
        {"rotated frame outside the texture",
         sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{4,0},{2,5}}</string>"
                                                "<key>rotated</key><true/>")),
         true},
        {"negative frame size", sheetText(good + frameEntry("bad.png", "<key>frame</key><string>{{2,2},{-1,1}}</string>")),
         true},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case names its frames apart, so that no earlier case's frames answer.
        const std::string suffix = std::to_string(index++);
        const std::string name = "bad" + suffix + ".plist";
        // The missing-file case has no text, so nothing is written and its name leads to no file.
        if (!c.text.empty()) writeFile(name, renamed(c.text, suffix));
        // The lookups at the end of the previous case log lines of their own, which must not be
        // counted here.
        clearLog();
        EXPECT_EQ(cache().addSpriteFramesWithFile(name), c.loads) << c.what;
        // The count has to come before the lookups below, since asking for the absent bad frame
        // logs another line.
        EXPECT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_EQ(cache().getSpriteFrameByName("good" + suffix + ".png") != nullptr, c.loads) << c.what;
        EXPECT_EQ(cache().getSpriteFrameByName("bad" + suffix + ".png"), nullptr) << c.what;
    }
}

TEST_F(SpriteFrameCacheTest, EveryShippedSheetLoadsWhole) {
    const std::string assets = std::string(PROJECT_SOURCE_DIR) + "/assets/";
    std::vector<std::string> sheets = {assets + "icon-114.plist"};
    for (const auto& entry : std::filesystem::directory_iterator(assets + "uilayout")) {
        // Sheets are taken from the direct subfolders of uilayout only; loose files there and
        // deeper folders are not visited.
        if (!entry.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
            if (file.path().extension() == ".plist") sheets.push_back(file.path().string());
        }
    }
    // If the search found nothing, the loop below would have next to nothing to check and the test
    // would still pass.
    ASSERT_GT(sheets.size(), 10u);
    for (const std::string& sheet : sheets) {
        EXPECT_TRUE(cache().addSpriteFramesWithFile(sheet)) << sheet;
    }
    // The message is built only when the check fails, that is, when there is at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    EXPECT_NE(cache().getSpriteFrameByName("lifegauge.png"), nullptr);
}

}  // namespace
}  // namespace eng::test
