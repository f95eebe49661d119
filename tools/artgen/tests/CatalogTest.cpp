// The generator's catalog holds every frame the game looks up, in the sheet it is
// expected in, plus the frames its inputs (settings, layout-art manifest) name.
#include "tools/artgen/AnimationArt.h"
#include "tools/artgen/FileOutput.h"
#include "tools/artgen/Generator.h"
#include "tools/artgen/SheetPacker.h"
#include "tools/artgen/Sheets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace artgen {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty repository root in the temporary directory. A test writes the
// input files it needs under root and then calls build(), which reads them; a test that writes
// none gets the catalog of the code's own frames.
class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the directories of different tests apart.
        root = fs::temp_directory_path() / ("artgen_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was stopped before TearDown may have left, since an old input
        // file would change the catalog.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    FrameCatalog build() {
        std::ostringstream log;
        // The generator and the log end with this call, so the returned catalog must not refer to
        // either.
        return Generator({root, IPA_GOTHIC_FONT}).buildCatalog(log);
    }

    fs::path root;
};

// Expands a frame pattern: "NN" is a two-digit number, "L" a one-digit one.
std::string frame(std::string pattern, int a, int b = 0) {
    // Each value fills the leftmost placeholder still there, so the order of the arguments is the
    // order in the name: "NN_lvL_on_icon.png" with 3 and 2 gives "03_lv2_on_icon.png". A pattern
    // with one placeholder has none left for b, which is then ignored.
    for (int value : {a, b}) {
        const auto nn = pattern.find("NN"), l = pattern.find('L');
        if (nn != std::string::npos && (l == std::string::npos || nn < l)) pattern.replace(nn, 2, twoDigits(value));
        else if (l != std::string::npos) pattern.replace(l, 1, std::to_string(value));
    }
    return pattern;
}

// The list is written out by hand instead of being taken from the generator, so a frame renamed or
// moved to another sheet in the drawing code fails here.
TEST_F(CatalogTest, HoldsEveryFrameTheCodeLooksUp) {
    const FrameCatalog catalog = build();
    std::vector<std::pair<std::string, std::string>> expected{
        {"batch.png", sheets::headFoot},          {"box_on.png", sheets::common},
        {"ok_batch.png", sheets::common},         {"box_lock_batch.png", sheets::common},
        {"prologue_icon.png", sheets::common},    {"ending_icon.png", sheets::common},
        {"main_chara01.png", sheets::classes},    {"main_chara02.png", sheets::classes},
        {"fukidashi.png", sheets::classes},       {"enemy00.png", sheets::classes},
        {"enemy02.png", sheets::classes},         {"enemy03.png", sheets::classes},
        {"enemy_death00.png", sheets::classes},   {"enemy_death01.png", sheets::classes},
        {"lifegauge_waku.png", sheets::classes},  {"lifegauge.png", sheets::classes},
        {"boss.png", sheets::classes},            {"scenario_bg.png", sheets::scenario01},
    };
    for (int n = 1; n <= 11; ++n) {
        // The level has one digit in the icon names and two in the others. For n = 3 and l = 2 the
        // names are 03_lv2_on_icon.png, 03_lv2_lock_icon.png, 03_lv02_on.png and
        // 03chara_lv02a.png.
        for (int l = 1; l <= 4; ++l) {
            expected.push_back({frame("NN_lvL_on_icon.png", n, l), sheets::classIcon});
            expected.push_back({frame("NN_lvL_lock_icon.png", n, l), sheets::classIcon});
            // The dialog pictures are split over two sheets: numbers 1 to 5 in the first, 6 to 11
            // in the second.
            expected.push_back({frame("NN_lvNN_on.png", n, l), n <= 5 ? sheets::classDialog01 : sheets::classDialog02});
            expected.push_back({frame("NNchara_lvNNa.png", n, l), sheets::classes});
        }
        expected.push_back({frame("NNitem.png", n), sheets::itemIcon});
        expected.push_back({frame("NNitem_lock.png", n), sheets::itemIcon});
        expected.push_back({frame("NN_item_on.png", n), sheets::itemDialog});
        expected.push_back({frame("stand_charaNN.png", n), sheets::scenario02});
    }
    for (int k = 1; k <= 4; ++k) {
        expected.push_back({frame("mein_upitemNN.png", k), sheets::common});
        expected.push_back({frame("mein_upitemNN_a.png", k), sheets::common});
        expected.push_back({frame("NNupitem.png", k), sheets::itemIcon});
        expected.push_back({frame("NNupitem_lock.png", k), sheets::itemIcon});
        expected.push_back({frame("NNupitem_a.png", k), sheets::itemIcon});
        expected.push_back({frame("upitemNN_on.png", k), sheets::itemDialog});
        expected.push_back({frame("upitemNN_a_on.png", k), sheets::itemDialog});
    }
    for (const char* stand : {"mascot01", "mascot02", "boss", "enemy"})
        expected.push_back({std::string("stand_") + stand + ".png", sheets::scenario01});
    for (int i = 1; i <= 6; ++i) expected.push_back({frame("story_pictureNN.png", i), sheets::scenario03});
    // These count from 0, unlike the other numbered frames: icons/00.png to icons/10.png.
    for (int i = 0; i <= 10; ++i) expected.push_back({frame("icons/NN.png", i), sheets::promotion});

    // EXPECT instead of ASSERT, so one run reports all wrong frames, each with its name.
    for (const auto& [frame, sheet] : expected) EXPECT_EQ(catalog.sheetOf(frame), sheet) << frame;
}

TEST_F(CatalogTest, EverySheetFitsOnOnePageAndTheArmaturesShowTheirOwnFrames) {
    const FrameCatalog catalog = build();
    // Adding or removing a sheet in the code means changing this number too.
    EXPECT_EQ(catalog.sheets().size(), 18u);
    for (const SheetEntry& sheet : catalog.sheets()) {
        // Packing needs only the sizes, so the check draws nothing. It relies on packOnePage
        // throwing when the frames do not fit on one page.
        std::vector<PackItem> items;
        for (const FrameEntry& f : sheet.frames) items.push_back({f.width, f.height});
        EXPECT_NO_THROW(packOnePage(items)) << sheet.path;
    }
    // Each armature's sprites must come from its own sheet. Only the first movement is looked at,
    // and at(0) throws, failing the test, if there is none.
    for (const auto& [armature, sheet] : {std::pair{loadingArmature(), sheets::loading}, std::pair{arrowArmature(), sheets::arrow}})
        for (const ArmatureDisplay& d : armature.movements.at(0).displays)
            EXPECT_EQ(catalog.sheetOf(d.spriteFrame), sheet) << d.spriteFrame;
}

TEST_F(CatalogTest, AddsTheFramesItsInputsName) {
    // Covers both shapes of an item: "boost" and "defense" hold numbered entries with a path in
    // each, while "class" has its path directly. The "path" under "other" lies outside "item" and
    // must not become a frame.
    writeFile(root / "assets" / "settings.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>item</key><dict>
    <key>boost</key><dict><key>1</key><dict><key>path</key><string>drum.png</string></dict></dict>
    <key>defense</key><dict><key>2</key><dict><key>path</key><string>bag.png</string></dict></dict>
    <key>class</key><dict><key>path</key><string>01item.png</string></dict>
  </dict>
  <key>other</key><dict><key>path</key><string>not_a_picture.png</string></dict>
</dict></plist>)");
    // The manifest names its sheet by path, and the frame has to join the code's head and foot
    // sheet there.
    writeFile(root / "tools" / "layout_art.json", R"({"frames": [
      {"name": "tab_home.png", "sheet": "uilayout/common/head_foot", "size": [130, 100],
       "kind": "button", "color": "#3a6ea5", "caption": "ホーム"}]})");
    const FrameCatalog catalog = build();
    // The group decides the sheet: a boost picture goes to the item icons, a defense picture to
    // the item dialog.
    EXPECT_EQ(catalog.sheetOf("drum.png"), sheets::itemIcon);
    EXPECT_EQ(catalog.sheetOf("bag.png"), sheets::itemDialog);
    EXPECT_EQ(catalog.sheetOf("01item.png"), sheets::itemIcon); // drawn once, by the class art
    EXPECT_FALSE(catalog.hasFrame("not_a_picture.png"));
    EXPECT_EQ(catalog.sheetOf("tab_home.png"), sheets::headFoot);
}

TEST_F(CatalogTest, RefusesManifestFramesThatClashWithTheCodesFrames) {
    // The code already has box_on.png in the common sheet. Lookups go by frame name alone, as in
    // sheetOf(name), so a second frame of that name must stop the build instead of replacing the
    // first.
    writeFile(root / "tools" / "layout_art.json", R"({"frames": [
      {"name": "box_on.png", "sheet": "uilayout/stage/stage", "size": [10, 10], "kind": "panel", "color": "#ffffff"}]})");
    EXPECT_THROW(build(), std::invalid_argument);
}

} // namespace
} // namespace artgen
