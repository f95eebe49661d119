#pragma once
// printf-style formatting of texts that come from the settings tree, which may come
// from the network: whatever the text holds, the result is well defined and fits
// the buffer the text is shown from.
//
// The caller passes its arguments with their types (integers, floating-point
// numbers, texts); they are taken in order, one per directive. Recognised directives:
//   %d %i %u with the length modifiers l and ll, %f %F %e %E %g %G, %s, %c, and %%,
// each with flags from "-+ #0", a width and a precision (decimal digits).
// Everything else is copied literally and takes no argument: other conversions
// (%x, %p, %n, ...), '*' widths, positional "%1$s", other length modifiers, a '%'
// at the end of the text, and any directive after the arguments have run out.
// %n is never honoured.
//
// A directive meets an argument of another type safely:
//   - a number under %s prints as decimal text (ints "%lld", floating point the
//     shortest text that reads back), with the directive's width and precision;
//   - an integer under a floating conversion is converted to double; a floating
//     number under an integer conversion prints its integer part (truncated,
//     saturated at the 64-bit limits);
//   - a text under a numeric conversion prints the text as %s would (width and the
//     '-' flag apply, the precision does not);
//   - %c prints the character of an integer code point (U+FFFD for a value that is
//     no character), or the first character of a text.
// %u shows a negative integer as its unsigned 64-bit value. A precision on %s cuts
// the text at a character boundary. Widths and precisions larger than the buffer are
// limited to it.
//
// The result is cut to at most `bufferSize - 1` bytes (the buffer's terminating
// zero), on a UTF-8 character boundary; a buffer size of 0 gives "".

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One argument for `safeFormat`.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : _value(toInt64(value)) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}

    const std::variant<int64_t, double, std::string>& value() const { return _value; }

private:
    template <std::integral T>
    static int64_t toInt64(T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            return value > static_cast<T>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(value);
        } else {
            return static_cast<int64_t>(value);
        }
    }

    std::variant<int64_t, double, std::string> _value;
};

std::string safeFormatArgs(std::string_view format, size_t bufferSize, std::span<const FormatArg> args);

template <typename... Args>
std::string safeFormat(std::string_view format, size_t bufferSize, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};  // the extra one keeps the array non-empty
    return safeFormatArgs(format, bufferSize, std::span<const FormatArg>(list, sizeof...(Args)));
}
