/*
 * Formats a text piece by piece: safeFormatArgs copies the literal stretches, gives a '%' that is
 * not doubled to parseDirective, and lets substitute turn a recognised directive and the next
 * argument into text. The format's own directive never reaches snprintf; printfDirective builds a
 * new one whose length modifier matches the type printNumber passes. Texts and characters bypass
 * snprintf and are padded here. One limit, bufferSize - 1, bounds the parsed widths and
 * precisions, ends the loop and sets the final cut.
 */
#include "game/common/SafeFormat.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"
#include "game/app/SaveData.h"

namespace {

enum class Conversion { Integer, Unsigned, Floating, Text, Character };

// One recognised directive, "%[flags][width][.precision][length]conversion".
struct Directive {
    std::string flags;
    // 0 means no width: a leading '0' in the format is taken as a flag before the width is read.
    size_t width = 0;
    // Separates "%.f", which is precision 0, from "%f", which leaves the precision to printf's
    // default.
    bool hasPrecision = false;
    size_t precision = 0;
    Conversion conversion = Conversion::Text;
    char letter = 's';
    size_t length = 0;  // bytes of the format it takes
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `pos` as a number, limited to `limit`.
size_t readNumber(std::string_view text, size_t& pos, size_t limit) {
    size_t value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        // Limiting after every digit keeps a long run from growing the value: with limit 63, "999"
        // goes 9, 63, 63. The remaining digits are still consumed, so parsing resumes behind the
        // number.
        value = std::min(limit, value * 10 + static_cast<size_t>(text[pos] - '0'));
    }
    return value;
}

// The directive that starts with the '%' at `start`, or false when the text there is
// no directive this formatter substitutes. "%%" is handled by the caller.
bool parseDirective(std::string_view text, size_t start, size_t limit, Directive& directive) {
    size_t pos = start + 1;
    while (pos < text.size() && std::string_view("-+ #0").find(text[pos]) != std::string_view::npos) {
        directive.flags += text[pos++];
    }
    directive.width = readNumber(text, pos, limit);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        directive.hasPrecision = true;
        directive.precision = readNumber(text, pos, limit);
    }
    size_t longs = 0;
    // A third 'l' stays in place, is taken as the conversion letter and fails in the switch. The
    // count is not passed on, because the argument carries its own type.
    while (pos < text.size() && text[pos] == 'l' && longs < 2) {
        ++longs;
        ++pos;
    }
    if (pos >= text.size()) return false;
    directive.letter = text[pos];
    switch (directive.letter) {
        case 'd':
        case 'i': directive.conversion = Conversion::Integer; break;
        case 'u': directive.conversion = Conversion::Unsigned; break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': directive.conversion = Conversion::Floating; break;
        case 's': directive.conversion = Conversion::Text; break;
        case 'c': directive.conversion = Conversion::Character; break;
        default: return false;
    }
    if (longs > 0 && directive.conversion != Conversion::Integer && directive.conversion != Conversion::Unsigned) {
        return false;
    }
    // `pos` is on the conversion letter here: for "%-5.2f" at 0 it is 5, which gives a length of
    // 6.
    directive.length = pos + 1 - start;
    return true;
}

// printf of one number with a directive this file has put together itself from
// checked parts, so the format is never the caller's text.
template <typename T>
std::string printNumber(const std::string& printfText, T value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int size = std::snprintf(nullptr, 0, printfText.c_str(), value);
    if (size <= 0) return {};
    // snprintf reports its size without the terminating zero but writes one, so the buffer has an
    // extra byte until pop_back drops it.
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), printfText.c_str(), value);
#pragma GCC diagnostic pop
    out.pop_back();
    return out;
}

std::string printfDirective(const Directive& d, std::string_view allowedFlags, std::string_view lengthAndLetter) {
    std::string text = "%";
    // Flags outside the allowed set are dropped, since '#' on an integer conversion is undefined
    // in printf: "%#08d" becomes "%08lld".
    for (char flag : d.flags) {
        if (allowedFlags.find(flag) != std::string_view::npos) text += flag;
    }
    if (d.width > 0) text += std::to_string(d.width);
    if (d.hasPrecision) text += "." + std::to_string(d.precision);
    text += lengthAndLetter;
    return text;
}

std::string padded(std::string text, const Directive& d) {
    // The width counts bytes, as printf's does, so a two-byte letter under width 4 gets two
    // spaces.
    if (text.size() >= d.width) return text;
    const std::string padding(d.width - text.size(), ' ');
    const bool leftAligned = d.flags.find('-') != std::string::npos;
    return leftAligned ? text + padding : padding + text;
}

std::string characterOf(int64_t codePoint) {
    const bool isCharacter = codePoint > 0 && codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    std::string out;
    eng::utf8::append(out, isCharacter ? static_cast<char32_t>(codePoint) : eng::utf8::kReplacementCharacter);
    return out;
}

std::string firstCharacterOf(const std::string& text) {
    if (text.empty()) return {};
    size_t end = 0;
    // decodeNext moves `end` past the first character, so all its bytes are copied.
    eng::utf8::decodeNext(text, end);
    return text.substr(0, end);
}

std::string asText(const FormatArg& arg) {
    const auto& value = arg.value();
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* floating = std::get_if<double>(&value)) return eng::formatShortest(*floating);
    return std::get<std::string>(value);
}

int64_t asInteger(const FormatArg& arg) {
    const auto& value = arg.value();
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    // Needs a numeric argument: std::get throws on a text, which is why substitute handles texts
    // before calling this.
    return SaveData::truncateToInt64(std::get<double>(value));
}

std::string substitute(const Directive& d, const FormatArg& arg) {
    const bool isText = std::holds_alternative<std::string>(arg.value());
    switch (d.conversion) {
        case Conversion::Text: {
            std::string text = asText(arg);
            // The cut comes before the padding: "%5.2s" with "abcd" gives "ab" behind three
            // spaces.
            if (d.hasPrecision) text = std::string(eng::utf8::truncateToBytes(text, d.precision));
            return padded(std::move(text), d);
        }
        case Conversion::Character: {
            if (isText) return padded(firstCharacterOf(std::get<std::string>(arg.value())), d);
            return padded(characterOf(asInteger(arg)), d);
        }
        case Conversion::Integer:
            if (isText) return padded(asText(arg), d);
            return printNumber(printfDirective(d, "-+ 0", "lld"), static_cast<long long>(asInteger(arg)));
        case Conversion::Unsigned:
            if (isText) return padded(asText(arg), d);
            // The cast to unsigned wraps modulo 2^64, so -1 prints as 18446744073709551615.
            return printNumber(printfDirective(d, "-0", "llu"),
                               static_cast<unsigned long long>(static_cast<uint64_t>(asInteger(arg))));
        case Conversion::Floating: {
            if (isText) return padded(asText(arg), d);
            const auto& value = arg.value();
            const double number = std::holds_alternative<double>(value)
                                      ? std::get<double>(value)
                                      : static_cast<double>(std::get<int64_t>(value));
            return printNumber(printfDirective(d, "-+ #0", std::string(1, d.letter)), number);
        }
    }
    return {};
}

}  // namespace

std::string safeFormatArgs(std::string_view format, size_t bufferSize, std::span<const FormatArg> args) {
    if (bufferSize == 0) return {};
    const size_t limit = bufferSize - 1;
    std::string out;
    size_t nextArg = 0;
    size_t pos = 0;
    // The last piece may carry `out` past the limit; the loop then stops and the final truncation
    // removes the excess.
    while (pos < format.size() && out.size() <= limit) {
        const size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, percent - pos));
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        Directive directive;
        // An argument is used up only by a substitution: "%d/%d" with the single argument 7 gives
        // "7/%d".
        if (nextArg < args.size() && parseDirective(format, percent, limit, directive)) {
            out += substitute(directive, args[nextArg++]);
            pos = percent + directive.length;
        } else {
            // Only the '%' is copied and scanning resumes right behind it, so a later '%' can
            // still start a directive: "%5%d" with 7 gives "%57".
            out += '%';
            pos = percent + 1;
        }
    }
    return std::string(eng::utf8::truncateToBytes(out, limit));
}
