/*
 * Parses an AngelCode text font line by line: FontLine splits a line into a tag and key=value
 * pairs, and parseBMFont copies the fields it needs into the description. Unknown tags and extra
 * keys are ignored, but a missing or malformed required field ends the parse with an error. Lines
 * may come in any order, as the common line and the pages are checked for at the end. Whether a
 * glyph's page exists is not checked here.
 */
#include "engine/gfx/BMFontParser.h"

#include <charconv>
#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Counting the carriage return as blank lets text with CRLF line ends read the same as text with
// LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line: its tag and its key=value pairs, in order.
class FontLine {
public:
    // False when a quoted value has no closing quote.
    bool read(std::string_view line) {
        size_t pos = 0;
        const auto skipBlanks = [&] {
            while (pos < line.size() && isBlank(line[pos])) ++pos;
        };
        // Stops at a blank or at '=', so a key ends where its value begins.
        const auto readWord = [&] {
            const size_t start = pos;
            while (pos < line.size() && !isBlank(line[pos]) && line[pos] != '=') ++pos;
            return line.substr(start, pos - start);
        };
        skipBlanks();
        // An empty line gives an empty tag, which matches no branch in parseBMFont.
        _tag = readWord();
        for (;;) {
            skipBlanks();
            if (pos >= line.size()) return true;
            const std::string_view key = readWord();
            if (pos >= line.size() || line[pos] != '=') continue;  // a word without a value says nothing
            ++pos;
            std::string_view value;
            if (pos < line.size() && line[pos] == '"') {
                // Blanks inside quotes belong to the value: file="my font.png" gives my font.png.
                // There is no escape for a quote within the value.
                const size_t close = line.find('"', pos + 1);
                if (close == std::string_view::npos) return false;
                value = line.substr(pos + 1, close - pos - 1);
                pos = close + 1;
            } else {
                // An unquoted value runs to the next blank, so 1,1,1,1 stays one value and a
                // further '=' is part of it.
                const size_t start = pos;
                while (pos < line.size() && !isBlank(line[pos])) ++pos;
                value = line.substr(start, pos - start);
            }
            _pairs.emplace_back(key, value);
        }
    }

    std::string_view tag() const { return _tag; }

    // The first of several equal keys wins. Null means that the key is absent, which differs from
    // an empty value.
    const std::string_view* find(std::string_view key) const {
        for (const auto& [k, v] : _pairs) {
            if (k == key) return &v;
        }
        return nullptr;
    }

    // Reads each key as a whole number into its target; false (naming the first key
    // that is missing or not a number in `bad`) when one does not read.
    bool readNumbers(std::initializer_list<std::pair<std::string_view, int*>> fields, std::string_view& bad) const {
        // Fields ahead of the failing one have already been written to their targets.
        for (const auto& [key, target] : fields) {
            const std::string_view* value = find(key);
            if (!value) {
                bad = key;
                return false;
            }
            const char* end = value->data() + value->size();
            const auto [next, error] = std::from_chars(value->data(), end, *target);
            // The number must fill the whole value: -3 reads, while 12px, an empty value and one
            // too large for an int are refused.
            if (error != std::errc() || next != end) {
                bad = key;
                return false;
            }
        }
        return true;
    }

private:
    // These views point into the text being parsed, so a FontLine must not outlive it.
    std::string_view _tag;
    std::vector<std::pair<std::string_view, std::string_view>> _pairs;
};

}  // namespace

// `error` may be null and is left untouched on success.
std::optional<BMFontDescription> parseBMFont(std::string_view text, std::string* error) {
    BMFontDescription font;
    bool sawCommon = false;
    int lineNumber = 0;
    const auto fail = [&](const std::string& reason) -> std::optional<BMFontDescription> {
        if (error) *error = reason;
        return std::nullopt;
    };
    const auto badField = [&](std::string_view tag, std::string_view key) {
        // The lengths are passed along because a string_view has no terminating zero.
        return fail(formatString("line %d: %.*s has no whole number for %.*s", lineNumber,
                                 static_cast<int>(tag.size()), tag.data(), static_cast<int>(key.size()), key.data()));
    };

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts. Moving start past the end of the text then
        // finishes the loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        // Counted for blank and ignored lines too, so that messages match the line numbers in the
        // file.
        ++lineNumber;

        FontLine line;
        if (!line.read(content)) return fail(formatString("line %d: a quote is not closed", lineNumber));
        std::string_view bad;
        if (line.tag() == "common") {
            if (!line.readNumbers({{"lineHeight", &font.lineHeight}}, bad)) return badField(line.tag(), bad);
            sawCommon = true;
        } else if (line.tag() == "page") {
            int id = 0;
            if (!line.readNumbers({{"id", &id}}, bad)) return badField(line.tag(), bad);
            const std::string_view* file = line.find("file");
            if (!file || file->empty()) return fail(formatString("line %d: page without a file", lineNumber));
            // Copied into a string, so the description does not depend on the text. A repeated
            // page id keeps the last file.
            font.pageFiles[id] = std::string(*file);
        } else if (line.tag() == "char") {
            BMFontDescription::Char c;
            if (!line.readNumbers({{"id", &c.id},
                                   {"x", &c.x},
                                   {"y", &c.y},
                                   {"width", &c.width},
                                   {"height", &c.height},
                                   {"xoffset", &c.xOffset},
                                   {"yoffset", &c.yOffset},
                                   {"xadvance", &c.xAdvance},
                                   {"page", &c.page}},
                                  bad)) {
                return badField(line.tag(), bad);
            }
            font.chars.push_back(c);
        } else if (line.tag() == "chars" || line.tag() == "kernings") {
            // A count that does not read declares nothing.
            int count = 0;
            // The declared count is kept as given and not compared here with the entries read; a
            // failure is ignored, unlike in the other branches.
            if (line.readNumbers({{"count", &count}}, bad)) {
                (line.tag() == "chars" ? font.declaredCharCount : font.declaredKerningCount) = count;
            }
        } else if (line.tag() == "kerning") {
            BMFontDescription::Kerning k;
            if (!line.readNumbers({{"first", &k.first}, {"second", &k.second}, {"amount", &k.amount}}, bad)) {
                return badField(line.tag(), bad);
            }
            font.kernings.push_back(k);
        }
    }
    // Checked after the loop because these lines may stand anywhere in the text.
    if (!sawCommon) return fail("no common line");
    if (font.pageFiles.empty()) return fail("no page");
    return font;
}

}  // namespace eng
