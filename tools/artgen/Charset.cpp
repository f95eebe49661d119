#include "tools/artgen/Charset.h"

#include "tools/artgen/Utf8.h"

namespace artgen {

namespace {

void addRange(Charset& set, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) set.insert(c);
}

} // namespace

Charset baseCharset() {
    Charset set;
    addRange(set, 0x20, 0x7E);   // printable ASCII
    addRange(set, 0x3041, 0x3096); // hiragana
    addRange(set, 0x3099, 0x309E);
    addRange(set, 0x30A1, 0x30FE); // katakana, the middle dot and the long-vowel mark
    addRange(set, 0xFF01, 0xFF5E); // full-width forms
    addText(set, "　、。〃々〆〇「」『』【】〔〕〈〉《》〜～…‥・ー―‐※○●◎△▲▽▼□■◇◆☆★♪♥→←↑↓×÷±");
    // Units of the number formatter, the shorter and the unreachable ones alike (𥝱 is U+25771).
    addText(set, "万億兆京垓𥝱穣溝澗正載極恒河沙阿僧祇那由他不可思議無量大数");
    // Texts the game shows from its own code (every other text it shows comes from the settings).
    addText(set, "秒所持数残り武器使用被害なし回倍");
    return set;
}

void addText(Charset& set, std::string_view utf8) {
    for (char32_t c : decodeUtf8(utf8))
        if (c >= 0x20 && c != 0x7F && c != 0xFFFD) set.insert(c);
}

} // namespace artgen
