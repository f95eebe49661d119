// Packing frames on a page and writing the sheet's property list.
#include "tools/artgen/Caption.h"
#include "tools/artgen/FrameCatalog.h"
#include "tools/artgen/SheetPacker.h"
#include "tools/artgen/SheetWriter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>

namespace artgen {
namespace {

// Two items count as overlapping when the gap between them is smaller than the padding on both
// axes. Beside an item 10 wide at x 0, a neighbour in the same row must start at 10 + kPackPadding
// or later. The test gives the same result with the two items swapped.
bool overlaps(const PackItem& a, PackResult::Place pa, const PackItem& b, PackResult::Place pb) {
    return pa.x < pb.x + b.width + kPackPadding && pb.x < pa.x + a.width + kPackPadding &&
           pa.y < pb.y + b.height + kPackPadding && pb.y < pa.y + a.height + kPackPadding;
}

TEST(SheetPacker, PlacesEveryItemInsideThePageWithoutOverlap) {
    // A lone item, one large item with four medium ones, very uneven shapes, and many equal items.
    // The strip 2048 wide has to be accepted, although 2049 is refused in the next test.
    const std::vector<std::vector<PackItem>> cases{
        {{10, 10}},
        {{640, 1136}, {300, 480}, {300, 480}, {300, 480}, {300, 480}},
        {{110, 110}, {72, 96}, {96, 132}, {36, 36}, {2048, 20}, {5, 300}},
        std::vector<PackItem>(88, PackItem{110, 110}),
    };
    for (const auto& items : cases) {
        const PackResult r = packOnePage(items);
        // Places are matched to items by index, so a result of another length must stop the test
        // before the loops below.
        ASSERT_EQ(r.places.size(), items.size());
        EXPECT_LE(r.pageWidth, kMaxTextureSize);
        EXPECT_LE(r.pageHeight, kMaxTextureSize);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_LE(r.places[i].x + items[i].width, r.pageWidth);
            EXPECT_LE(r.places[i].y + items[i].height, r.pageHeight);
            // Starting at i + 1 compares each pair once, which is enough because the overlap test
            // is symmetric.
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(overlaps(items[i], r.places[i], items[j], r.places[j])) << i << " and " << j;
        }
    }
}

TEST(SheetPacker, RefusesWhatDoesNotFitOnOnePage) {
    // Each square would fit alone, but two of them need 3000 pixels side by side or stacked. The
    // second call fails with a single item that is too wide.
    EXPECT_THROW(packOnePage({{1500, 1500}, {1500, 1500}}), std::runtime_error);
    EXPECT_THROW(packOnePage({{2049, 10}}), std::runtime_error);
}

TEST(FrameCatalog, RefusesDuplicateNamesAcrossSheetsAndUnknownSheets) {
    FrameCatalog catalog;
    catalog.declareSheet("a");
    catalog.declareSheet("b");
    // A drawing that does nothing will do, since these checks concern names, sheets and sizes.
    const DrawFunction none = [](Image&, ArtContext&) {};
    catalog.add("a", {"x.png", 4, 4, none});
    // Frame names are unique over the whole catalog, not just within a sheet. The two calls after
    // this one fail for an undeclared sheet and for a zero width.
    EXPECT_THROW(catalog.add("b", {"x.png", 4, 4, none}), std::invalid_argument);
    EXPECT_THROW(catalog.add("c", {"y.png", 4, 4, none}), std::invalid_argument);
    EXPECT_THROW(catalog.add("a", {"z.png", 0, 4, none}), std::invalid_argument);
    // The refused additions must not have moved the name away from its first sheet.
    EXPECT_EQ(catalog.sheetOf("x.png"), "a");
}

// Reads a pair such as {20,30}. Text in another form records a failure and yields 0 for the
// numbers that were not read, so the caller's comparison still runs.
std::pair<int, int> readSize(const std::string& text) {
    int a = 0, b = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "{%d,%d}", &a, &b), 2) << text;
    return {a, b};
}

TEST(SheetWriter, EachFrameRectHoldsItsPicture) {
    GlyphRasterizer glyphs(IPA_GOTHIC_FONT);
    Caption caption(glyphs);
    ArtContext ctx{caption};
    // Distinct colours tell the frames apart on the page, and the half-transparent one shows that
    // alpha gets through the packing unchanged.
    const std::vector<Rgba> colours{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    SheetEntry sheet{"uilayout/test/sample", {}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Rgba c = colours[i];
        // The frames are 20, 35 and 50 wide, so a mixed-up rect shows in its width. The colour is
        // captured by value because the loop variable is gone by the time buildSheet draws.
        sheet.frames.push_back({"f" + std::to_string(i) + ".png", 20 + static_cast<int>(i) * 15, 30,
                                [c](Image& img, ArtContext&) {
                                    for (int y = 0; y < img.height(); ++y)
                                        for (int x = 0; x < img.width(); ++x) img.at(x, y) = c;
                                }});
    }
    const WrittenSheet built = buildSheet(sheet, ctx, "sample.png");

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(built.plistText.c_str()));
    std::map<std::string, pugi::xml_node> root;
    pugi::xml_node dict = doc.child("plist").child("dict");
    // Values carry no name of their own in a plist, so each key's text is mapped to the element
    // that follows it.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) root[k.text().get()] = k.next_sibling();
    ASSERT_TRUE(root.contains("frames"));
    ASSERT_TRUE(root.contains("metadata"));

    std::map<std::string, pugi::xml_node> meta;
    for (pugi::xml_node k = root["metadata"].child("key"); k; k = k.next_sibling("key")) meta[k.text().get()] = k.next_sibling();
    // The element name is the type of a plist value, so this rejects a format written as a string.
    EXPECT_EQ(std::string(meta["format"].name()), "integer");
    EXPECT_EQ(meta["format"].text().as_int(), 2);
    EXPECT_STREQ(meta["textureFileName"].text().get(), "sample.png");
    EXPECT_EQ(readSize(meta["size"].text().get()), (std::pair{built.page.width(), built.page.height()}));

    int seen = 0;
    for (pugi::xml_node k = root["frames"].child("key"); k; k = k.next_sibling("key"), ++seen) {
        // The index comes from the frame name, not from the order in the plist: f1.png without its
        // first letter is 1.png, and stoi stops at the dot.
        const std::size_t i = static_cast<std::size_t>(std::stoi(std::string(k.text().get()).substr(1)));
        std::map<std::string, pugi::xml_node> f;
        for (pugi::xml_node fk = k.next_sibling().child("key"); fk; fk = fk.next_sibling("key")) f[fk.text().get()] = fk.next_sibling();
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(std::sscanf(f["frame"].text().get(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
        EXPECT_EQ(w, sheet.frames[i].width);
        EXPECT_EQ(h, 30);
        // Zero offset, no rotation and a source rect equal to the full size together describe a
        // frame that was neither trimmed nor turned. A plist boolean is an element named true or
        // false, hence the check on the name.
        EXPECT_STREQ(f["offset"].text().get(), "{0,0}");
        EXPECT_EQ(std::string(f["rotated"].name()), "false");
        EXPECT_EQ(std::string(f["sourceColorRect"].text().get()), "{{0,0},{" + std::to_string(w) + ",30}}");
        EXPECT_EQ(std::string(f["sourceSize"].text().get()), "{" + std::to_string(w) + ",30}");
        // Checking two opposite corners shows that the rect is neither shifted nor too large. The
        // last pixel inside is at x + w - 1.
        EXPECT_EQ(built.page.at(x, y), colours[i]);
        EXPECT_EQ(built.page.at(x + w - 1, y + h - 1), colours[i]);
    }
    // Without this count, an empty frames dict would skip the loop and pass.
    EXPECT_EQ(seen, 3);
}

} // namespace
} // namespace artgen
