/*
 * Checks the conversion between standard UTF-8 and UTF-16: valid text must survive both
 * directions, while malformed input on either side must turn into U+FFFD rather than fail.
 */
#include "engine/java/JavaText.h"

#include <gtest/gtest.h>

namespace {

TEST(JavaText, ConvertsEveryPlaneBothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // For U+1F98A, taking off 0x10000 leaves 0xF98A: its top ten bits, 0x3E, give 0xD83E and its
    // low ten, 0x18A, give 0xDD8A. The last case is U+10FFFF, the highest code point.
    const std::vector<Case> cases = {
        {"", u""},
        {"fecundity", u"fecundity"},
        {"広告削除", u"広告削除"},
        {"\xC3\xA9", {0x00E9}},
        // Outside the basic plane: a surrogate pair, where modified UTF-8 would give six bytes.
        {"\xF0\x9F\xA6\x8A", {0xD83E, 0xDD8A}},
        {"狐\xF0\x9F\xA6\x8A!", {0x72D0, 0xD83E, 0xDD8A, u'!'}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(eng::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(eng::utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(JavaText, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // A sequence that starts well and breaks off gives one U+FFFD for all its bytes. In the
    // encoded surrogate, 0xA0 may not follow 0xED, so the three bytes fail one by one.
    const std::vector<Case> cases = {
        {"stray continuation byte", "a\x80z", {u'a', 0xFFFD, u'z'}},
        {"truncated at the end", "a\xE5\xBA", {u'a', 0xFFFD}},
        {"truncated before ASCII", "\xE5\xBAz", {0xFFFD, u'z'}},
        // The surrogate form that modified UTF-8 uses for characters outside the basic plane.
        {"encoded surrogate", "\xED\xA0\xBD", {0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One direction only, since a replacement character does not tell which bytes it stood
        // for.
        EXPECT_EQ(eng::utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(JavaText, UnpairedSurrogatesBecomeReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits after it, and "a" is one.
    EXPECT_EQ(eng::utf16ToUtf8(std::u16string{0xD83E, u'a'}), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(eng::utf16ToUtf8(std::u16string{0xDD8A}), "\xEF\xBF\xBD");
    EXPECT_EQ(eng::utf16ToUtf8(std::u16string{u'a', 0xD83E}), "a\xEF\xBF\xBD");
}

}  // namespace
