/*
 * Breaks text into lines and computes a centre for each glyph. Glyphs are looked up once, then all
 * lines are broken before any is placed, because alignment needs the widest line. Both passes
 * advance the pen by kerning plus advance in the same way and must stay in step, or lines would
 * outgrow the width they were wrapped to. Letters match the text index for index, and code points
 * without a glyph take no room.
 */
#include "engine/gfx/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

// The largest size_t, which no index into the text can reach.
constexpr size_t kNone = static_cast<size_t>(-1);

using Line = LaidOutText::Line;

bool isDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19'); }
bool isNumberSeparator(char32_t c) { return c == U',' || c == U'.' || c == U'\uFF0C' || c == U'\uFF0E'; }
// The units of powers of ten thousand that a number is written with.
bool isMyriadUnit(char32_t c) {
    return std::u32string_view(U"万億兆京垓\U00025771穣溝澗正載極").find(c) != std::u32string_view::npos;
}
// A character that can follow a number as its unit: a CJK character that opens nothing.
bool isUnitCharacter(char32_t c) { return isCjkCharacter(c) && !isLineEndProhibited(c); }

// Whether text[at - 1] and text[at] belong to one number.
bool insideNumber(std::u32string_view text, size_t at) {
    // Reads both neighbours, so `at` must be at least 1 and less than the text's size.
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    const bool digitBefore = isDigit(before);
    if (digitBefore && (isDigit(after) || isUnitCharacter(after))) return true;
    // A separator belongs to the number only when a digit follows it: "1,234" holds together, but
    // the comma in "1, 2" does not count.
    if (digitBefore && isNumberSeparator(after)) return at + 1 < text.size() && isDigit(text[at + 1]);
    if (at < 2 || !isDigit(text[at - 2])) return false;
    // Decides by the digit two places back. In "1,2" it holds the 2 to the comma, and in "3万円" it
    // holds 円 to 万.
    return (isNumberSeparator(before) && isDigit(after)) || (isMyriadUnit(before) && isUnitCharacter(after));
}

class Layouter {
public:
    Layouter(std::u32string_view text, const Font& font, const TextLayoutOptions& options)
        : _text(text), _font(font), _options(options) {
        _result.letters.resize(text.size());
        // Control characters are not looked up, so a font's glyph for one is not used.
        for (size_t i = 0; i < text.size(); ++i) {
            if (!isControlCharacter(text[i])) _result.letters[i].glyph = font.findGlyph(text[i]);
        }
    }

    LaidOutText run() {
        breakLines();
        place();
        // Moves the result out, so a layouter is good for one run.
        return std::move(_result);
    }

private:
    const Glyph* glyphAt(size_t i) const { return _result.letters[i].glyph; }

    // The kerning before the code point at `i` after the glyph at `previous` on the
    // same line (kNone at the start of a line).
    float kerningBefore(size_t i, size_t previous) const {
        if (previous == kNone || !glyphAt(i)) return 0;
        return _font.getKerning(_text[previous], _text[i]);
    }
    // How far the pen moves for the code point at `i`.
    float advanceAt(size_t i, size_t previous) const {
        const Glyph* glyph = glyphAt(i);
        return glyph ? kerningBefore(i, previous) + glyph->xAdvance : 0;
    }

    void breakLines() {
        // Empty text gives no line at all, whereas a lone line feed gives two empty ones.
        if (_text.empty()) return;
        // The fixed width goes before the maximum line width; when the chosen value is not above
        // 0, only line feeds break lines.
        const float wrapWidth = _options.width > 0 ? _options.width : _options.maxLineWidth;
        size_t paragraph = 0;
        for (;;) {
            const size_t feed = _text.find(U'\n', paragraph);
            const size_t paragraphEnd = feed == std::u32string_view::npos ? _text.size() : feed;
            wrapParagraph(paragraph, paragraphEnd, wrapWidth);
            if (paragraphEnd == _text.size()) break;
            paragraph = paragraphEnd + 1;
        }
    }

    // Fills each line greedily. On overflow it goes back to the last break opportunity, or cuts
    // right before the overflowing character when the line had none, and scans again from there
    // with a fresh pen. An empty paragraph still gives one empty line.
    void wrapParagraph(size_t begin, size_t end, float wrapWidth) {
        size_t lineStart = begin;
        for (;;) {
            float pen = 0;
            size_t previous = kNone;
            size_t opportunity = kNone;
            size_t lineEnd = end;
            for (size_t i = lineStart; i < end; ++i) {
                // Recorded before the width test, so that the overflowing character can itself
                // begin the next line.
                if (i > lineStart && isBreakOpportunity(_text, i)) opportunity = i;
                const float advance = advanceAt(i, previous);
                // Requiring i > lineStart leaves at least one character on each line, so a glyph
                // wider than the wrap width cannot stall the loop. Spaces may overhang: with
                // advances of 10, no kerning and a width of 30, "ab cd" breaks into "ab " and
                // "cd".
                if (wrapWidth > 0 && i > lineStart && _text[i] != U' ' && pen + advance > wrapWidth) {
                    lineEnd = opportunity == kNone ? i : opportunity;
                    break;
                }
                pen += advance;
                // Code points without a glyph are passed over, so kerning applies between the
                // glyphs on either side of them.
                if (glyphAt(i)) previous = i;
            }
            _lines.push_back({lineStart, lineEnd, 0, 0, 0});
            if (lineEnd == end) return;
            lineStart = lineEnd;
        }
    }

    void place() {
        // Pen positions per code point and the width of each line without its
        // trailing spaces.
        std::vector<float> penX(_text.size(), 0);
        for (Line& line : _lines) {
            float pen = 0;
            float width = 0;
            size_t previous = kNone;
            for (size_t i = line.begin; i < line.end; ++i) {
                const Glyph* glyph = glyphAt(i);
                if (!glyph) continue;
                // Relative to the line's left edge, which is not known until all the widths are
                // measured.
                penX[i] = pen + kerningBefore(i, previous);
                pen = penX[i] + glyph->xAdvance;
                // Spaces move the pen but not the width. An inner space is counted once a later
                // glyph extends the width; trailing ones do not shift centred or right-aligned
                // text.
                if (_text[i] != U' ') width = pen;
                previous = i;
            }
            line.width = width;
        }

        float widest = 0;
        for (const Line& line : _lines) widest = std::max(widest, line.width);
        const float boxWidth = _options.width > 0 ? _options.width : widest;
        const float textHeight = static_cast<float>(_lines.size()) * _options.lineHeight;
        const float boxHeight = _options.height > 0 ? _options.height : textHeight;
        // y points up, so the first line starts at the top of the box. With a box of 100 and text
        // of 60, CENTER starts at 80 and BOTTOM at 60; text taller than the box overhangs it.
        float top = boxHeight;
        if (_options.vAlignment == TextVAlignment::CENTER) top -= (boxHeight - textHeight) / 2;
        if (_options.vAlignment == TextVAlignment::BOTTOM) top -= boxHeight - textHeight;

        for (size_t n = 0; n < _lines.size(); ++n) {
            Line& line = _lines[n];
            float left = 0;
            if (_options.hAlignment == TextHAlignment::CENTER) left = (boxWidth - line.width) / 2;
            if (_options.hAlignment == TextHAlignment::RIGHT) left = boxWidth - line.width;
            const float lineTop = top - static_cast<float>(n) * _options.lineHeight;
            line.left = left;
            line.top = lineTop;
            for (size_t i = line.begin; i < line.end; ++i) {
                const Glyph* glyph = glyphAt(i);
                if (!glyph) continue;
                const Size size = glyph->frame->getRect().size;
                const float x = left + penX[i] + glyph->xOffset + _options.imageOffset.x;
                // yOffset runs down from the line's top, so it is subtracted. With a line top of
                // 80, an offset of 4, a height of 20 and no image offset, y is 76 and the centre
                // lies at 66.
                const float y = lineTop - glyph->yOffset + _options.imageOffset.y;
                _result.letters[i].centre = Vec2(x + size.width / 2, y - size.height / 2);
            }
        }
        _result.size = Size(boxWidth, boxHeight);
        _result.lines = std::move(_lines);
    }

    std::u32string_view _text;
    const Font& _font;
    const TextLayoutOptions& _options;
    std::vector<Line> _lines;
    LaidOutText _result;
};

}  // namespace

// Half-width kana, from 0xFF61 on, lie outside these ranges and so do not offer a break by
// themselves.
bool isCjkCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303F) ||   // CJK radicals, symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||   // hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||   // bopomofo, Hangul compatibility jamo, kana extensions
           (c >= 0x3200 && c <= 0x4DBF) ||   // enclosed CJK, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||   // Hangul Jamo extended A
           (c >= 0xAC00 && c <= 0xD7FF) ||   // Hangul syllables, Jamo extended B
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // fullwidth forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||   // fullwidth signs
           (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographic planes
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isLineStartProhibited(char32_t c) {
    static constexpr std::u32string_view kProhibited =
        U"、。，．・：；！？）」』】〕〉》］｝〙〗”’"    // full-width closing punctuation and brackets
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー"  // small kana, the long-vowel mark
        U"々ゝゞヽヾ"                                     // iteration marks
        U"｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ"                           // their half-width forms
        U",.:;!?)]}";                                     // and the ASCII ones
    return kProhibited.find(c) != std::u32string_view::npos;
}

// The number rule uses this too: an opening bracket is not taken as a unit, so a line may break
// between a digit and a full-width bracket.
bool isLineEndProhibited(char32_t c) {
    static constexpr std::u32string_view kProhibited = U"（「『【〔〈《［｛〘〖“‘｢([{";
    return kProhibited.find(c) != std::u32string_view::npos;
}

bool isBreakOpportunity(std::u32string_view text, size_t at) {
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    // Between two characters that are not CJK, a line can break just after a space; beside a CJK
    // character it can break on either side, unless one of the prohibitions below applies.
    if (!(before == U' ' || isCjkCharacter(after) || isCjkCharacter(before))) return false;
    return !isLineStartProhibited(after) && !isLineEndProhibited(before) && !insideNumber(text, at);
}

LaidOutText layOutText(std::u32string_view text, const Font& font, const TextLayoutOptions& options) {
    return Layouter(text, font, options).run();
}

}  // namespace eng
