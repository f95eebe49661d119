// Reading the generator's inputs: the settings tree and the layout-art manifest.
#include "tools/artgen/LayoutManifest.h"
#include "tools/artgen/SettingsInput.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// The fixture mixes string values at several depths, one integer and a character entity, so a
// parser that looks at just one branch or skips arrays is caught.
TEST(SettingsInput, CollectsEveryTextAndTheItemPictures) {
    const SettingsInput in = parseSettings(R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>shop</key><dict><key>heading01</key><string>ショップ</string></dict>
      <key>item</key><dict>
        <key>boost</key><dict><key>2</key><dict><key>path</key><string>b2.png</string><key>price</key><integer>3</integer></dict></dict>
        <key>list</key><array><string>x &amp; y</string></array>
      </dict>
    </dict></plist>)");
    EXPECT_TRUE(in.found);
    // Strings are expected in document order. The picture path b2.png counts as a text too, the
    // integer 3 does not, and the entity in the list comes back as a plain ampersand.
    EXPECT_EQ(in.texts, (std::vector<std::string>{"ショップ", "b2.png", "x & y"}));
    ASSERT_EQ(in.pictures.size(), 1u);
    EXPECT_EQ(in.pictures[0].frameName, "b2.png");
    // The key path runs from the first key below the root dict down to the key that holds the file
    // name, with that key included.
    EXPECT_EQ(in.pictures[0].keyPath, (std::vector<std::string>{"item", "boost", "2", "path"}));
    // A root that is not a dict throws, while a settings file that does not exist is reported
    // through found being false.
    EXPECT_THROW(parseSettings("<plist><array/></plist>"), std::runtime_error);
    EXPECT_FALSE(readSettings("/nonexistent/settings.plist").found);
}

TEST(LayoutManifest, ReadsEntriesAndNamesTheBrokenOne) {
    const auto entries = parseLayoutManifest(R"({"frames": [
      {"name": "a.png", "sheet": "uilayout/stage/stage", "size": [10, 20], "kind": "backdrop", "color": "#102030"},
      {"name": "b.png", "sheet": "uilayout/stage/shop", "size": [5, 5], "kind": "button", "color": "#ffffff80", "caption": "買う"},
      {"name": "d.png", "sheet": "uilayout/stage/shop", "size": [60, 40], "kind": "shutter", "color": "#808080",
       "caption": "上", "caption_box": [4, 2, 52, 12], "padlock": [0, 20, 20, 20]}]})");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, LayoutArtKind::Backdrop);
    // Six hex digits mean an opaque colour, so alpha becomes 255. With eight digits, as in
    // #ffffff80, the last pair is the alpha, here 0x80.
    EXPECT_EQ(entries[0].color, (Rgba{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(entries[1].caption, "買う");
    EXPECT_EQ(entries[1].color.a, 0x80);
    EXPECT_FALSE(entries[1].captionBox.has_value());
    EXPECT_EQ(entries[2].kind, LayoutArtKind::Shutter);
    ASSERT_TRUE(entries[2].captionBox.has_value());
    // Boxes are written as x, y, width, height: the third number of [4, 2, 52, 12] is the width
    // 52, and the second of [0, 20, 20, 20] is the y 20.
    EXPECT_EQ(entries[2].captionBox->w, 52);
    ASSERT_TRUE(entries[2].padlockBox.has_value());
    EXPECT_EQ(entries[2].padlockBox->y, 20);

    // One fault per text: a size with one number, an unknown kind, a colour that is not hex, no
    // sheet, a zero width, a caption box that leaves the frame (5 + 10 = 15 in a width of 10), and
    // a padlock box with three numbers.
    const std::vector<std::string> broken{
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [10], "kind": "panel", "color": "#000000"}]})",
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [10, 10], "kind": "round", "color": "#000000"}]})",
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [10, 10], "kind": "panel", "color": "red"}]})",
        R"({"frames": [{"name": "c.png", "size": [10, 10], "kind": "panel", "color": "#000000"}]})",
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [0, 10], "kind": "panel", "color": "#000000"}]})",
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [10, 10], "kind": "panel", "color": "#000000",
            "caption_box": [5, 0, 10, 10]}]})",
        R"({"frames": [{"name": "c.png", "sheet": "s", "size": [10, 10], "kind": "panel", "color": "#000000",
            "padlock": [0, 0, 4]}]})",
    };
    for (const std::string& text : broken) {
        try {
            parseLayoutManifest(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            // The message has to contain the entry's name, so that whoever edits the manifest can
            // find the entry.
            EXPECT_NE(std::string(e.what()).find("c.png"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(parseLayoutManifest("[]"), std::runtime_error);
    // A manifest that does not exist reads as an empty list, whereas a document of the wrong shape
    // throws.
    EXPECT_TRUE(readLayoutManifest("/nonexistent/layout_art.json").empty());
}

} // namespace
} // namespace artgen
