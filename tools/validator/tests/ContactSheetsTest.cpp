// Contact sheets of the shipped assets: one picture per sheet and per layout, with the
// content drawn on them.

#include "tools/validator/ContactSheets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/gfx/Image.h"
#include "tests/support/TemporaryDirectory.h"

namespace validator::test {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class ContactSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        output = new eng::test::TemporaryDirectory();
        const ContentTables tables = loadContentTables(VALIDATOR_SOURCE_ROOT "/tools");
        result = new ContactSheetResult(writeContactSheets(VALIDATOR_SOURCE_ROOT "/assets", tables, output->path()));
    }
    static void TearDownTestSuite() {
        delete result;
        delete output;
    }

    static eng::Image picture(const std::string& name) {
        return eng::Image::decodeFile(output->path() + name).value_or(eng::Image());
    }

    static bool samePixel(const eng::Image& image, int x1, int y1, int x2, int y2) {
        return std::memcmp(image.getPixel(x1, y1), image.getPixel(x2, y2), 4) == 0;
    }

    static inline eng::test::TemporaryDirectory* output = nullptr;
    static inline ContactSheetResult* result = nullptr;
};

TEST_F(ContactSheets, OnePicturePerSheetAndPerLayout) {
    EXPECT_THAT(result->failed, IsEmpty());
    EXPECT_THAT(result->written, Contains(EndsWith("/sheet_uilayout_common_common.png")));
    EXPECT_THAT(result->written, Contains(EndsWith("/sheet_uilayout_animation_loading.png")));
    EXPECT_THAT(result->written, Contains(EndsWith("/layout_Dialog.png")));
    EXPECT_THAT(result->written, Contains(EndsWith("/layout_ShopDefense.png")));
}

TEST_F(ContactSheets, LayoutIsDrawnOnTheDesignScreen) {
    const eng::Image dialog = picture("layout_Dialog.png");
    ASSERT_EQ(dialog.getWidth(), 640);
    ASSERT_EQ(dialog.getHeight(), 1136);
    // The dialog panel covers the middle; the corner shows the backdrop around it.
    EXPECT_FALSE(samePixel(dialog, 320, 568, 2, 2));
}

TEST_F(ContactSheets, SheetShowsItsFrames) {
    const eng::Image sheet = picture("sheet_uilayout_common_dialog.png");
    ASSERT_FALSE(sheet.isEmpty());
    // The first cell's middle row shows a frame, not only the cell's plain backdrop.
    const int row = 50 + 110;
    bool drawn = false;
    for (int x = 10; x < 290 && !drawn; ++x) drawn = !samePixel(sheet, x, row, 8, row);
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace validator::test
