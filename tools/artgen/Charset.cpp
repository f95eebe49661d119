#include "tools/artgen/Charset.h"

#include "tools/artgen/FileOutput.h"
#include "tools/artgen/Utf8.h"

#include <algorithm>
#include <cctype>

namespace artgen {

namespace {

void addRange(Charset& set, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) set.insert(c);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one escape after a backslash at `i`; returns the index after it.
std::size_t decodeEscape(std::string_view s, std::size_t i, std::string& out) {
    if (i >= s.size()) return i;
    const char c = s[i];
    switch (c) {
    case 'n': out += '\n'; return i + 1;
    case 't': out += '\t'; return i + 1;
    case 'r': out += '\r'; return i + 1;
    case '0': out += '\0'; return i + 1;
    case 'u':
    case 'U': {
        const std::size_t digits = c == 'u' ? 4 : 8;
        char32_t cp = 0;
        std::size_t j = i + 1;
        for (; j < s.size() && j < i + 1 + digits && hexValue(s[j]) >= 0; ++j)
            cp = cp * 16 + static_cast<char32_t>(hexValue(s[j]));
        out += encodeUtf8(cp);
        return j;
    }
    case 'x': {
        unsigned value = 0;
        std::size_t j = i + 1;
        for (; j < s.size() && hexValue(s[j]) >= 0; ++j) value = value * 16 + static_cast<unsigned>(hexValue(s[j]));
        out += static_cast<char>(value & 0xFF);
        return j;
    }
    default: out += c; return i + 1;
    }
}

bool isIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '\'';
}

// The identifier or number that ends right before position `i` ("" when there is none).
std::string tokenBefore(std::string_view s, std::size_t i) {
    std::size_t start = i;
    while (start > 0 && isIdentifierChar(s[start - 1])) --start;
    return std::string(s.substr(start, i - start));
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
    // Texts the game shows from its own code.
    addText(set, "秒所持数残り武器使用被害なし回倍");
    return set;
}

void addText(Charset& set, std::string_view utf8) {
    for (char32_t c : decodeUtf8(utf8))
        if (c >= 0x20 && c != 0x7F && c != 0xFFFD) set.insert(c);
}

std::vector<std::string> stringLiterals(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string_view::npos) break;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            i += 2;
            continue;
        }
        if (s[i] == '\'') {
            const std::string before = tokenBefore(s, i);
            if (!before.empty() && std::isdigit(static_cast<unsigned char>(before[0]))) {
                ++i; // a digit separator, as in 1'000
                continue;
            }
            ++i;
            while (i < s.size() && s[i] != '\'' && s[i] != '\n') i += (s[i] == '\\') ? 2 : 1;
            ++i;
            continue;
        }
        if (s[i] == '"') {
            const std::string prefix = tokenBefore(s, i);
            if (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR") {
                const std::size_t open = s.find('(', i);
                if (open == std::string_view::npos) break;
                const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
                const std::size_t end = s.find(close, open + 1);
                if (end == std::string_view::npos) break;
                out.emplace_back(s.substr(open + 1, end - open - 1));
                i = end + close.size();
                continue;
            }
            std::string text;
            ++i;
            while (i < s.size() && s[i] != '"' && s[i] != '\n') {
                if (s[i] == '\\') i = decodeEscape(s, i + 1, text);
                else text += s[i++];
            }
            ++i;
            out.push_back(std::move(text));
            continue;
        }
        ++i;
    }
    return out;
}

void addSourceLiterals(Charset& set, const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string source;
        if (!readFile(file, source)) continue;
        for (const std::string& literal : stringLiterals(source)) addText(set, literal);
    }
}

} // namespace artgen
