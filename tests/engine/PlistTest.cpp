/*
 * Checks eng::parsePlist and eng::writePlist against each other and against hand-written XML. Most
 * inputs are a body placed inside a fixed plist wrapper, parsed into a Value tree and compared
 * with a tree built in C++. Failures are checked through the optional result, which must be empty,
 * and the error string, which must be filled. The nesting limit is tested from both sides, and a
 * written tree must read back equal to its source.
 */
#include "engine/platform/Plist.h"

#include <gtest/gtest.h>

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// The body starts on the fourth line of the result, since three header lines come before it. An
// empty body leaves a plist element holding nothing but line breaks, which the rejection cases
// rely on.
std::string document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist SYSTEM \"PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// The check here does not end the test: after a failed parse the caller goes on with a default
// Value, and the parser's message is printed as the reason.
Value parseOrFail(const std::string& text) {
    std::string error;
    std::optional<Value> value = eng::parsePlist(text, &error);
    EXPECT_TRUE(value.has_value()) << error;
    return value.value_or(Value());
}

TEST(Plist, ReadsEveryLeafKind) {
    // The line breaks and indentation between the elements are part of the input, so the parser
    // has to skip them there, yet keep the two blanks inside the "spaces" string.
    const Value root = parseOrFail(document(R"(<dict>
        <key>text</key><string>敵襲撃まで</string>
        <key>escaped</key><string>&lt;a &amp; b&gt;</string>
        <key>cdata</key><string>x<![CDATA[<raw>]]>y</string>
        <key>spaces</key><string>  </string>
        <key>empty</key><string></string>
        <key>selfClosed</key><string/>
        <key>int</key><integer>42</integer>
        <key>negative</key><integer> -7 </integer>
        <key>huge</key><integer>99999999999</integer>
        <key>real</key><real>0.05</real>
        <key>exponent</key><real>1.5e3</real>
        <key>yes</key><true/>
        <key>no</key><false/>
        <key>date</key><date>2024-01-02T03:04:05Z</date>
        <key>data</key><data>AAEC</data>
    </dict>)"));
    const ValueMap& map = root.asValueMap();
    // Each type is part of the expectation. 99999999999 does not fit a 32-bit integer and is
    // expected as a double, although its element is an integer. Dates and data stay as the text
    // found, so "AAEC" is not decoded. The blanks around -7 are dropped, while those in a string
    // are not.
    const std::pair<const char*, Value> expected[] = {
        {"text", Value("敵襲撃まで")},
        {"escaped", Value("<a & b>")},
        {"cdata", Value("x<raw>y")},
        {"spaces", Value("  ")},
        {"empty", Value("")},
        {"selfClosed", Value("")},
        {"int", Value(42)},
        {"negative", Value(-7)},
        {"huge", Value(99999999999.0)},
        {"real", Value(0.05)},
        {"exponent", Value(1500.0)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"date", Value("2024-01-02T03:04:05Z")},
        {"data", Value("AAEC")},
    };
    // The size catches keys that should not be there and the loop catches missing ones, so
    // together they pin the exact key set.
    EXPECT_EQ(map.size(), std::size(expected));
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        // This has to stop the test on a missing key, because at() below would throw.
        ASSERT_EQ(map.count(key), 1u);
        EXPECT_EQ(map.at(key), value);
    }
}

TEST(Plist, ReadsNestedDictsAndArrays) {
    const Value root = parseOrFail(document(R"(<dict>
        <key>scenario</key>
        <dict>
            <key>1</key>
            <array>
                <dict><key>text</key><string>line one</string><key>wait</key><real>0.5</real></dict>
                <array><integer>1</integer><array/></array>
                <dict/>
            </array>
        </dict>
        <key>list</key><array><string>a</string><true/></array>
    </dict>)"));
    const ValueVector& lines = root.asValueMap().at("scenario").asValueMap().at("1").asValueVector();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].asValueMap().at("text").asString(), "line one");
    EXPECT_DOUBLE_EQ(lines[0].asValueMap().at("wait").asDouble(), 0.5);
    EXPECT_EQ(lines[1], Value(ValueVector{Value(1), Value(ValueVector{})}));
    EXPECT_EQ(lines[2], Value(ValueMap{}));
    EXPECT_EQ(root.asValueMap().at("list"), Value(ValueVector{Value("a"), Value(true)}));
}

TEST(Plist, AnyRootKindParses) {
    EXPECT_EQ(parseOrFail(document("<array><integer>1</integer></array>")), Value(ValueVector{Value(1)}));
    EXPECT_EQ(parseOrFail(document("<string>only</string>")), Value("only"));
}

TEST(Plist, RejectsMalformedDocumentsWithAReason) {
    std::string deep;
    // With <= the loop runs kMaxPlistDepth + 1 times, one level more than allowed. The tags are
    // closed equally often, so depth is the sole reason to reject the text.
    for (int i = 0; i <= eng::kMaxPlistDepth; ++i) deep += "<array>";
    for (int i = 0; i <= eng::kMaxPlistDepth; ++i) deep += "</array>";
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"not XML", "settings = { a = 1 }"},
        {"unclosed element", document("<dict><key>a</key><string>x</dict>")},
        {"cut short", document("<dict><key>a</key><string>x</string>").substr(0, 80)},
        {"root is not plist", "<dict><key>a</key><string>x</string></dict>"},
        {"plist without a value", document("")},
        {"plist with two values", document("<dict/><dict/>")},
        {"key without a value", document("<dict><key>a</key></dict>")},
        {"value without a key", document("<dict><string>x</string></dict>")},
        {"unknown element", document("<dict><key>a</key><number>1</number></dict>")},
        {"integer with trailing text", document("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"empty integer", document("<dict><key>a</key><integer></integer></dict>")},
        {"real that is not a number", document("<dict><key>a</key><real>fast</real></dict>")},
        {"element inside a string", document("<dict><key>a</key><string>x<b/>y</string></dict>")},
        {"element inside a key", document("<dict><key>a<b/></key><string>x</string></dict>")},
        {"nested too deep", document(deep)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // check for a reason.
        std::string error;
        EXPECT_FALSE(eng::parsePlist(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(Plist, ReportsTheLineOfAnXmlError) {
    std::string error;
    EXPECT_FALSE(eng::parsePlist("<plist>\n<dict>\n<key>a</key>\n<string>x</dict>\n</plist>", &error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

TEST(Plist, NestingUpToTheLimitIsAccepted) {
    std::string deep;
    // With < this gives exactly kMaxPlistDepth arrays. As they are accepted, the surrounding plist
    // element does not use up a level.
    for (int i = 0; i < eng::kMaxPlistDepth; ++i) deep += "<array>";
    for (int i = 0; i < eng::kMaxPlistDepth; ++i) deep += "</array>";
    EXPECT_TRUE(eng::parsePlist(document(deep)).has_value());
}

TEST(Plist, WrittenDocumentsReadBackEqual) {
    // The values cover what a writer can easily lose: non-ASCII text, characters that need
    // escaping, an empty string and an empty dict, booleans beside integers, and a double far
    // outside the integer range.
    const Value tree(ValueMap{
        {"common", Value(ValueMap{{"unit", Value("匹")}, {"RAID_ATTACK", Value(3)}, {"RAID_ATTACK_MAG", Value(0.05)}})},
        {"markup", Value("<b> & </b>")},
        {"flags", Value(ValueVector{Value(true), Value(false), Value(-1), Value(""), Value(ValueMap{})})},
        {"big", Value(1e300)},
    });
    const std::string text = eng::writePlist(tree);
    EXPECT_EQ(parseOrFail(text), tree);
    // Keys are sorted, so the same tree always gives the same text.
    EXPECT_LT(text.find("<key>big</key>"), text.find("<key>common</key>"));
}

}  // namespace
