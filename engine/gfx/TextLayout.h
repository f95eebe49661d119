#pragma once
// Lays a text out in lines: where each code point's glyph picture goes in a text box.
//
// Lines break at every line feed and, when a wrap width is set, before the first
// character that would pass it: at the last break opportunity of the line or, when
// there is none, right there (at the box edge). A break opportunity lies after a
// space, or before or after a CJK character, as Japanese text breaks:
// - no line starts with closing punctuation, a closing bracket, a small kana, the
//   long-vowel mark or an iteration mark (full-width, half-width or ASCII forms);
// - no line ends with an opening bracket;
// - a number is never split: its digits, the grouping commas and the decimal point
//   between them, a myriad unit (万, 億, ...) and the one unit character after it
//   ("1,234.5匹", "922京匹").
// A space never starts a wrap by itself: spaces at the end of a line hang past the
// width and do not count for its alignment. Kerning applies between glyphs that
// follow each other on a line. Units are the font's, unscaled; y points up with the
// origin at the box's bottom-left.
//
// Line feeds, other control characters and code points the font has no glyph for
// get no letter and take no room.

#include <string_view>
#include <vector>

#include "engine/base/Types.h"
#include "engine/gfx/Font.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// The scripts that can break anywhere and take a full advance: kana, CJK ideographs
// and symbols, Hangul, fullwidth forms.
bool isCjkCharacter(char32_t codePoint);
bool isControlCharacter(char32_t codePoint);
// Characters no line may start with, and those no line may end with.
bool isLineStartProhibited(char32_t codePoint);
bool isLineEndProhibited(char32_t codePoint);
// Whether a line may break between text[at - 1] and text[at] (0 < at < size), by the
// rules above and without regard to width.
bool isBreakOpportunity(std::u32string_view text, size_t at);

struct TextLayoutOptions {
    // The text box width: lines wrap at it and align within it. 0: as wide as the
    // widest line.
    float width = 0;
    // The text box height: the lines align vertically within it. 0: as tall as the lines.
    float height = 0;
    // Wraps lines like `width` without widening the box to it; ignored when `width` is set.
    float maxLineWidth = 0;
    float lineHeight = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    // Moves every glyph picture (y up).
    Vec2 imageOffset;
};

struct LaidOutText {
    struct Letter {
        const Glyph* glyph = nullptr;  // null: the code point has no letter
        Vec2 centre;                   // of the glyph's picture
    };
    struct Line {
        size_t begin = 0;  // the first code point
        size_t end = 0;    // one past the last, the line feed excluded
        float left = 0;    // where the line starts in the box (by its alignment)
        float width = 0;   // without its trailing spaces
        float top = 0;     // of the line, from the box's bottom (y up)
    };
    Size size;  // the text box
    std::vector<Line> lines;
    std::vector<Letter> letters;  // one per code point
};

LaidOutText layOutText(std::u32string_view text, const Font& font, const TextLayoutOptions& options);

}  // namespace eng
