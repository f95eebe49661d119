// The committed output under assets/ matches what the generator would write from the
// current inputs. A failure here means an input changed (settings texts, game literals,
// the layout-art manifest) without a re-run: run build/debug/tools/artgen/artgen.
#include "tools/artgen/AnimationArt.h"
#include "tools/artgen/Charset.h"
#include "tools/artgen/FileOutput.h"
#include "tools/artgen/Generator.h"
#include "tools/artgen/GlyphRasterizer.h"
#include "tools/artgen/PaintedTexts.h"
#include "tools/artgen/PromotionTables.h"
#include "tools/artgen/SettingsInput.h"
#include "tools/artgen/SoundBank.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <sstream>

namespace artgen {
namespace {

namespace fs = std::filesystem;

// The tests read the real source tree here, not a temporary copy, so they judge the files as they
// are in the working directory.
const fs::path kRoot = ARTGEN_SOURCE_ROOT;
const char* const kRerun = " (re-run build/debug/tools/artgen/artgen and commit its output)";

// Reads the size from the header without decoding the picture: 8 signature bytes, then 4 of chunk
// length and 4 of chunk type, put the width at offset 16 and the height at 20. A missing or
// shorter file gives {0, 0}, which shows up as a mismatch in the caller.
std::pair<int, int> pngSize(const fs::path& file) {
    std::string bytes;
    if (!readFile(file, bytes) || bytes.size() < 24) return {0, 0};
    auto be32 = [&](std::size_t at) {
        // Going through unsigned char stops a byte of 0x80 or more from turning negative and
        // spoiling the higher bits. The bytes 00 00 02 80 give 640.
        return (static_cast<int>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<int>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<int>(static_cast<unsigned char>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    std::map<std::string, pugi::xml_node> out;
    // In a plist dict each key is followed by its value as the next sibling. The nodes are handles
    // into the parsed document, so the document must outlive the map.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) out[k.text().get()] = k.next_sibling();
    return out;
}

TEST(CommittedAssets, SheetsHoldEveryCatalogFrameAtItsSize) {
    std::ostringstream log;
    const FrameCatalog catalog = Generator({kRoot, IPA_GOTHIC_FONT}).buildCatalog(log);
    for (const SheetEntry& sheet : catalog.sheets()) {
        const fs::path plist = kRoot / "assets" / (sheet.path + ".plist");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(plist.c_str())) << plist << kRerun;
        // A missing entry yields an empty node whose text is "", so a damaged plist fails the
        // checks below instead of crashing the test.
        auto root = dictEntries(doc.child("plist").child("dict"));
        auto meta = dictEntries(root["metadata"]);
        // The texture name is relative to the plist's own folder.
        const fs::path texture = plist.parent_path() / meta["textureFileName"].text().get();
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(meta["size"].text().get(), "{%d,%d}", &w, &h), 2);
        // The page size is stated in the plist and again in the PNG; a difference means that only
        // one of the two was updated.
        EXPECT_EQ(pngSize(texture), (std::pair{w, h})) << texture << kRerun;

        // Comparing whole maps catches a missing frame, a leftover frame and a changed size at
        // once. Pixels are not compared, so a change in drawing alone does not fail here.
        std::map<std::string, std::string> committed, expected;
        for (const auto& [name, node] : dictEntries(root["frames"]))
            committed[name] = dictEntries(node)["sourceSize"].text().get();
        for (const FrameEntry& f : sheet.frames)
            expected[f.name] = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        EXPECT_EQ(committed, expected) << sheet.path << kRerun;
    }
}

TEST(CommittedAssets, PaintedTextListIsCurrent) {
    std::ostringstream log;
    const Generator generator({kRoot, IPA_GOTHIC_FONT});
    GlyphRasterizer glyphs(IPA_GOTHIC_FONT);
    Caption caption(glyphs);
    std::string committed;
    ASSERT_TRUE(readFile(generator.paintedTextFile(), committed)) << kRerun;
    // The list is built afresh from the catalog and compared as text, so even a difference in
    // layout or order counts.
    EXPECT_EQ(committed, paintedTextsToJson(findPaintedTexts(generator.buildCatalog(log), caption))) << kRerun;
}

TEST(CommittedAssets, FontHasAGlyphForEveryCharacterTheGameShows) {
    // The base set plus every text in the settings: these are the characters the font has to
    // cover.
    Charset needed = baseCharset();
    for (const std::string& text : readSettings(kRoot / "assets" / "settings.plist").texts) addText(needed, text);
    GlyphRasterizer face(IPA_GOTHIC_FONT);

    std::string fnt;
    ASSERT_TRUE(readFile(kRoot / "assets" / "fonts" / "tesk_50.fnt", fnt));
    Charset present;
    std::istringstream in(fnt);
    std::string line;
    while (std::getline(in, line)) {
        unsigned id = 0;
        // Only glyph lines match. A line such as "chars count=95" fails at the "s", so sscanf
        // returns 0 and the line is skipped.
        if (std::sscanf(line.c_str(), "char id=%u", &id) == 1) present.insert(static_cast<char32_t>(id));
    }
    std::vector<unsigned> missing;
    // Characters the face has no glyph for are left out, since running the generator again could
    // not add them.
    for (char32_t c : needed)
        if (face.hasGlyph(c) && !present.contains(c)) missing.push_back(static_cast<unsigned>(c));
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters missing, the first U+" << std::hex
                                 << (missing.empty() ? 0u : missing.front()) << kRerun;
}

TEST(CommittedAssets, ArmaturesAndSoundTableAreCurrent) {
    std::string text;
    for (const ArmatureData& a : {loadingArmature(), arrowArmature()}) {
        ASSERT_TRUE(readFile(kRoot / "assets" / "uilayout" / "animation" / (a.name + ".ExportJson"), text)) << a.name;
        // Name and content come from the same ArmatureData, so a renamed armature fails at the
        // read above and a changed one here.
        EXPECT_EQ(text, armatureToJson(a)) << a.name << kRerun;
    }
    ASSERT_TRUE(readFile(kRoot / "assets" / "sounds.plist", text));
    EXPECT_EQ(text, soundTablePlist()) << kRerun;
    // The sound files are checked for existence only. A change to the synthesis that leaves the
    // table alone passes, so the WAV files must then be written again by hand.
    for (const SoundEntry& e : soundEntries()) EXPECT_TRUE(fs::exists(kRoot / "assets" / e.file)) << e.file << kRerun;
}

// Both tables come from code alone, without an input file, so a failure here means that the code
// behind them changed.
TEST(CommittedAssets, PromotionTablesAreCurrent) {
    std::string text;
    ASSERT_TRUE(readFile(kRoot / "assets" / "iconUrl.plist", text)) << kRerun;
    EXPECT_EQ(text, promotionPagesPlist()) << kRerun;
    ASSERT_TRUE(readFile(kRoot / "assets" / "iconString.plist", text)) << kRerun;
    EXPECT_EQ(text, promotionCaptionsPlist()) << kRerun;
}

} // namespace
} // namespace artgen
