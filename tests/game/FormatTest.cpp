// Number texts, line heights and date stamps.

#include "game/common/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/gfx/Label.h"
#include "engine/platform/FileUtils.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "tests/game/support/GameHarness.h"

namespace {

struct IntegerCase {
    long long value;
    const char* suffix;
    const char* text;
};

// Negative values come out as plain digits without separators, so -123456 stays ungrouped.
// LLONG_MIN has its own row because its positive counterpart does not fit a long long: code that
// negates the value before formatting would overflow there.
TEST(NumberFormat, GroupsByThreeFromOneThousandOnNeverBelowZero) {
    const IntegerCase cases[] = {
        {0, "匹", "0匹"},
        {999, "", "999"},
        {1000, "", "1,000"},
        {1001000, "", "1,001,000"},  // inner groups keep their zeros
        {1234567, "匹", "1,234,567匹"},
        {99'999'999, "", "99,999,999"},
        {-123456, "", "-123456"},
        {LLONG_MAX, "", "9,223,372,036,854,775,807"},
        {LLONG_MIN, "", "-9223372036854775808"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(Common::numberFormat(c.value, c.suffix), c.text) << c.value;
    }
}

// Grouping is decided on the integer part before rounding. 999.96 has the integer part 999, so its
// rounded text 1000.0 gets no separator, while 1999.96 is already past one thousand and its carry
// to 2,000.0 is grouped. 123456789.25 is an exact tie in binary and ends in .2, the even digit.
TEST(NumberFormat, DoubleShowsOneDecimalAndGroupsWhenTheIntegerPartReachesOneThousand) {
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {0.04L, "0.0"},
        {12.5L, "12.5"},
        {999.94L, "999.9"},
        {999.96L, "1000.0"},  // the integer part was 999: not grouped
        {1000.0L, "1,000.0"},
        {1000.04L, "1,000.0"},
        {1234.56L, "1,234.6"},
        {1234.96L, "1,235.0"},
        {1999.96L, "2,000.0"},
        {-1234.5L, "-1234.5"},
        {123456789.25L, "123,456,789.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::numberFormatDouble(c.value, ""), c.text) << static_cast<double>(c.value);
    }
    EXPECT_EQ(Common::numberFormatDouble(3.0L, "匹/秒"), "3.0匹/秒");
}

// The largest unit that fits is shown alone: 123,456,789,012 divided by 100,000,000 is 1234.56...,
// which is cut to 1234億. Values below 10,000, negative ones included, keep their plain digits
// without separators.
TEST(NumberFormat, MeisuShowsTheLeadingPartInMyriadUnits) {
    const IntegerCase cases[] = {
        {9999, "", "9999"},
        {10000, "", "1万"},
        {12345, "", "1万"},  // lower digits dropped, not rounded
        {99'999'999, "", "9999万"},
        {100'000'000, "", "1億"},
        {123'456'789'012LL, "匹", "1234億匹"},
        {1'000'000'000'000LL, "", "1兆"},
        {LLONG_MAX, "", "922京"},
        {-50000, "", "-50000"},
        {0, "匹", "0匹"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(Common::numberFormatMeisu(c.value, c.suffix), c.text) << c.value;
    }
}

TEST(LineHeight, FollowsTheFontModeInSinglePrecision) {
    game::test::GameHarness h;  // the run-time state, fresh
    // (50 / size) x 1.3 x size in floats: 65 or 64 by rounding.
    const int bitmapHeights[] = {64, 64, 64, 65, 64, 65, 65, 65, 64, 65, 65, 65, 65, 65};
    // The table has fourteen entries for sizes 22 to 35, so size - 22 is the index; widening the
    // loop means extending the table too.
    for (int size = 22; size <= 35; ++size) {
        EXPECT_EQ(Common::getLineHeight(static_cast<float>(size)), bitmapHeights[size - 22]) << "size " << size;
    }
    EXPECT_EQ(Common::getScenarioLineHeight(24), 70);
    // The bitmap checks come first because this switches the mode for the calls below. Now the
    // height follows the size: 25 x 1.3 = 32.5 is cut to 32, where the table above has 65.
    GameManager::getInstance()->fontMode = 2;
    EXPECT_EQ(Common::getLineHeight(25), 32);
    EXPECT_EQ(Common::getScenarioLineHeight(24), 33);
}

// The offset is in seconds and shifts the instant before it is split into fields, so it can move
// the date too: 00:05 UTC minus five hours is 19:05 on the day before. The year is not part of the
// text.
TEST(DateStamp, MonthDayHourMinuteAtTheGivenOffset) {
    struct Case {
        int64_t epoch;
        int32_t offset;
        const char* text;
    };
    const Case cases[] = {
        {1'704'240'300, 9 * 3600, "01/03 09:05"},   // 2024-01-03 00:05 UTC
        {1'704'240'300, -5 * 3600, "01/02 19:05"},  // the day before, west of UTC
        {1'709'164'740, 0, "02/28 23:59"},          // 2024 is a leap year...
        {1'709'164'800, 0, "02/29 00:00"},
        {0, 9 * 3600, "01/01 09:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::monthDayTime(c.epoch, c.offset), c.text) << c.epoch << " " << c.offset;
    }
}

// The first instant of the test above, now read from the harness's clock and zone. Both are
// options because they must be in place when the harness is built.
TEST(DateStamp, DateTimeStringUsesTheDevicesLocalTime) {
    game::test::GameHarnessOptions options;
    options.wallClockStart = 1'704'240'300;  // 9:05 on 3 January in Japan
    options.utcOffsetSeconds = 9 * 3600;
    game::test::GameHarness h(options);
    EXPECT_EQ(Common::getDateTimeString(), "01/03 09:05");
}

}  // namespace

namespace {

class LabelFont : public ::testing::Test {
protected:
    void SetUp() override { h.boot(); }

    // The fixture font, ten units high, installed as the fetched font: its .fnt and,
    // when `withPicture`, its page picture.
    void installNewestFont(bool withPicture) {
        eng::FileUtils& files = *eng::FileUtils::getInstance();
        std::string fnt = files.getStringFromFile(TEST_FIXTURES_DIR "/gfx/tiny.fnt");
        const std::string page = "file=\"tiny.png\"";
        ASSERT_NE(fnt.find(page), std::string::npos);
        // The .fnt names its page picture by file name, so the name inside must match the picture
        // written below.
        fnt.replace(fnt.find(page), page.size(), "file=\"newest_font.png\"");
        ASSERT_TRUE(files.writeStringToFile(fnt, h.writablePath() + "newest_font.fnt"));
        // Leaving the picture out gives a half-installed font, which must not be used.
        if (withPicture) {
            ASSERT_TRUE(files.writeStringToFile(files.getStringFromFile(TEST_FIXTURES_DIR "/gfx/tiny.png"),
                                                h.writablePath() + "newest_font.png"));
        }
    }

    game::test::GameHarness h;
};

// The tests tell which font a label got by its line height: 65 for the game's font, 10 for the
// fixture's.
constexpr float kGameFontLineHeight = 65;  // "fonts/tesk_50.fnt"
constexpr float kFixtureFontLineHeight = 10;

// The label keeps the font's own line height of 65 and is shrunk or enlarged by its scale: size 15
// gives 0.3, size 90 gives 1.8.
TEST_F(LabelFont, BitmapLabelScaledBySizeOverFifty) {
    for (const int size : {15, 25, 28, 90}) {
        auto label = Common::createWithFont("ホムラ 12", Common::kFontFile, size);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getScaleX(), static_cast<float>(size) / 50.0f) << size;
        EXPECT_FLOAT_EQ(label->getScaleY(), static_cast<float>(size) / 50.0f) << size;
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
        EXPECT_FLOAT_EQ(label->getFont()->getLineHeight(), kGameFontLineHeight);
        EXPECT_EQ(label->getString(), "ホムラ 12");
    }
}

TEST_F(LabelFont, FetchedFontReplacesTheCallersOnlyWhenBothFilesAreThere) {
    installNewestFont(false);
    EXPECT_FLOAT_EQ(Common::createWithFont("a", Common::kFontFile, 25)->getFont()->getLineHeight(),
                    kGameFontLineHeight);
    // The files are looked for again on every call.
    installNewestFont(true);
    EXPECT_FLOAT_EQ(Common::createWithFont("a", Common::kFontFile, 25)->getFont()->getLineHeight(),
                    kFixtureFontLineHeight);
}

// The fetched font is complete here, so the mode alone keeps it from being used; a line height of
// 10 would show that it was loaded.
TEST_F(LabelFont, OtherFontModesMakeUnscaledTrueTypeLabels) {
    installNewestFont(true);
    GameManager::getInstance()->fontMode = 0;
    auto label = Common::createWithFont("ほのお", Common::kFontFile, 30);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::TOP);
    EXPECT_NE(label->getFont()->getLineHeight(), kFixtureFontLineHeight);
}

}  // namespace
