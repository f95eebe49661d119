/*
 * Checks conversion between UTF-8 and code points, counting, and cutting to a byte budget. Valid
 * text must survive a round trip, and invalid input must turn into replacement characters, one for
 * each broken part, instead of failing. Decoding and counting are run on the same bytes, so the
 * two have to agree on where characters begin.
 */
#include "engine/base/Utf8.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

namespace utf8 = eng::utf8;
constexpr char32_t R = utf8::kReplacementCharacter;

// "a", HIRAGANA A (3 bytes), U+25771 (4 bytes), "b".
const std::string kMixed = "a\xE3\x81\x82\xF0\xA5\x9D\xB1" "b";

// A heap copy with no terminator after it, so that AddressSanitizer catches a read
// one byte past the end.
struct ExactBuffer {
    explicit ExactBuffer(const std::string& bytes) : data(std::make_unique<char[]>(bytes.size())), size(bytes.size()) {
        std::memcpy(data.get(), bytes.data(), bytes.size());
    }
    // The length travels with the pointer, since no terminator marks the end. The view is valid
    // while this buffer lives.
    std::string_view view() const { return {data.get(), size}; }
    std::unique_ptr<char[]> data;
    size_t size;
};

TEST(Utf8, DecodesMixedJapaneseAndAscii) {
    const std::u32string expected = {U'a', 0x3042, 0x25771, U'b'};
    EXPECT_EQ(utf8::decode(kMixed), expected);
    EXPECT_EQ(utf8::countCodePoints(kMixed), 4u);
    EXPECT_EQ(utf8::encode(expected), kMixed);
    // Five Japanese characters, a colon, "%", "d" and one more Japanese character make 9.
    EXPECT_EQ(utf8::countCodePoints("敵襲撃まで:%d秒"), 9u);
}

TEST(Utf8, EncodesEveryLengthAtItsLimits) {
    // The last code point of each encoded length and the first of the next, where a wrong
    // comparison would pick the wrong number of bytes.
    const std::pair<char32_t, const char*> cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [codePoint, bytes] : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(codePoint));
        const std::string encoded = utf8::encode(std::u32string(1, codePoint));
        EXPECT_EQ(encoded, bytes);
        EXPECT_EQ(utf8::decode(encoded), std::u32string(1, codePoint));
    }
}

TEST(Utf8, EncodesNonScalarValuesAsReplacement) {
    // Both ends of the surrogate range, the first value above U+10FFFF and the largest 32-bit
    // value.
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(utf8::encode(std::u32string(1, bad)), "\xEF\xBF\xBD");
    }
}

TEST(Utf8, ReplacesEachMaximalInvalidSubpartWithoutReadingPastTheEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A cut sequence that was valid so far gives one replacement: E3 81 is one. If the second byte
    // is not allowed after its lead, each byte counts alone: ED A0 80 gives three. Some literals
    // are split because a following "a" or "b" would be read as part of the hex escape.
    const Case cases[] = {
        {"stray continuation byte", "\x80", {R}},
        {"byte that never leads", "a\xFF" "b", {U'a', R, U'b'}},
        {"two-byte sequence cut at the end", "a\xC3", {U'a', R}},
        {"three-byte sequence cut at the end", "\xE3\x81", {R}},
        {"four-byte sequence cut at the end", "\xF0\xA5\x9D", {R}},
        {"sequence cut by an ASCII byte", "\xE3\x81" "a", {R, U'a'}},
        {"sequence cut by a new lead byte", "\xE3\xE3\x81\x82", {R, 0x3042}},
        {"overlong two-byte form", "\xC0\xAF", {R, R}},
        {"overlong three-byte form", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactBuffer buffer(c.bytes);
        EXPECT_EQ(utf8::decode(buffer.view()), c.expected);
        EXPECT_EQ(utf8::countCodePoints(buffer.view()), c.expected.size());
    }
}

TEST(Utf8, TruncatesToTheLastWholeCharacterWithinTheBudget) {
    // The characters of kMixed end at bytes 1, 4, 8 and 9. A budget of 3 falls inside the second
    // one and goes back to 1; a budget of 7 goes back to 4.
    const std::pair<size_t, std::string> cases[] = {
        {0, ""},
        {1, "a"},
        {3, "a"},
        {4, "a\xE3\x81\x82"},
        {7, "a\xE3\x81\x82"},
        {8, "a\xE3\x81\x82\xF0\xA5\x9D\xB1"},
        {9, kMixed},
        {100, kMixed},
    };
    for (const auto& [budget, expected] : cases) {
        SCOPED_TRACE(budget);
        const ExactBuffer buffer(kMixed);
        EXPECT_EQ(utf8::truncateToBytes(buffer.view(), budget), expected);
    }
    // An invalid byte is a character of its own and may end the cut.
    EXPECT_EQ(utf8::truncateToBytes("a\x80" "bc", 2), "a\x80");
    // The cut-off sequence E3 81 is one character of two bytes, so a budget that ends between them
    // drops both.
    EXPECT_EQ(utf8::truncateToBytes("a\xE3\x81", 2), "a");
}

}  // namespace
