/*
 * Turns script text into commands without running anything. parseScript cuts the text into lines;
 * parseScriptLine strips a line, splits it and finds its first word in kCommands, and
 * parseArguments fills in the command through a LineParser. A bad argument throws BadLine, which
 * parseScriptLine turns into a ScriptError. Words are views into the caller's line and must not
 * outlive it, while a ScriptCommand holds copies.
 */
#include "hosts/headless/Script.h"

#include "engine/core/NodePath.h"
#include "engine/java/JavaSignature.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The longest stretch one advance, step or drag may cover; a slip of the keyboard
// should not leave the runner stepping frames for hours.
constexpr double kLongestAdvanceSeconds = 1'000'000;
// 1,000,000 seconds at 60 frames a second are 60,000,000 frames; the message for step in
// parseArguments spells that number out and has to change along with this one.
constexpr int64_t kMostFrames = static_cast<int64_t>(kLongestAdvanceSeconds) * 60;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Word {
    std::string_view text;
    size_t offset;  // in the line
};

// The line without a comment and without blanks around it.
std::string_view withoutComment(std::string_view line) {
    // parseScript cuts at '\n' only, so a script with CRLF line ends leaves a '\r' here. It has to
    // go first: isBlank does not count it, and the trimming at the end would stop at it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept: "tap a#b" stays whole, while "tap a #b" becomes "tap a".
        // The rule holds inside a VALUE too.
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) {
            line = line.substr(0, i);
            break;
        }
    }
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back({line.substr(start, i - start), start});
    }
    return words;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading blank or '+', and it must have read up to the end, so "+5",
    // "12x" and, for an integer, "1.5" are refused, as is a number too large for the type.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars reads "inf" and "nan" as well. A NaN would slip through the range test in
        // LineParser::number, since it compares false with both limits.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Thrown inside the parser only, caught by parseScriptLine.
struct BadLine {
    std::string reason;
};

// Gives checked access to one line's words. Word 0 is the command's name, so argument n is word n
// + 1, and there must be at least that one word or argumentCount would wrap around. What number,
// point and nodePath return needs no further check, as they call fail on bad input. The line is
// only a view and must outlive the parser.
class LineParser {
public:
    LineParser(std::string_view line, std::vector<Word> words, const char* usage)
        : _line(line), _words(std::move(words)), _usage(usage) {}

    size_t argumentCount() const { return _words.size() - 1; }

    // Exactly `count` arguments, or from `least` to `most`.
    void expectArguments(size_t count) const { expectArguments(count, count); }
    void expectArguments(size_t least, size_t most) const {
        if (argumentCount() < least || argumentCount() > most) fail(std::string("usage: ") + _usage);
    }
    void expectAtLeast(size_t least) const {
        if (argumentCount() < least) fail(std::string("usage: ") + _usage);
    }

    // For an argument that is not there, at() throws std::out_of_range, which parseScriptLine does
    // not catch; the count has to be checked by one of the expect methods first.
    std::string_view word(size_t argument) const { return _words.at(argument + 1).text; }
    // The line from argument `argument` on, as written; empty when there is none.
    std::string rest(size_t argument) const {
        // The stored offset leads back into the line, so blanks between words survive where
        // joining the words would lose them. With "store.set k string", rest(2) is empty, which is
        // how an empty text is written.
        if (argument + 1 >= _words.size()) return {};
        return std::string(_line.substr(_words[argument + 1].offset));
    }

    template <typename Number>
    Number number(size_t argument, Number least, Number most, const char* what) const {
        const std::optional<Number> value = parseNumber<Number>(word(argument));
        // Both limits are inclusive. fail does not return, so the value is there when it is
        // dereferenced below.
        if (!value || *value < least || *value > most) fail(std::string(what));
        return *value;
    }

    // Arguments `argument` and the next as a design point.
    eng::Vec2 point(size_t argument, const char* x, const char* y) const {
        const float limit = std::numeric_limits<float>::max();
        const float first = number<float>(argument, -limit, limit, (std::string(x) + " must be a number").c_str());
        const float second = number<float>(argument + 1, -limit, limit, (std::string(y) + " must be a number").c_str());
        return eng::Vec2(first, second);
    }

    // A node path (engine/core/NodePath.h) of a well-formed shape.
    std::string nodePath(size_t argument) const {
        std::string reason;
        // Parsed for the check alone: the command keeps the text, and the path is looked up when
        // the command runs.
        if (!eng::NodePath::parse(word(argument), &reason)) fail("PATH: " + reason);
        return std::string(word(argument));
    }

    [[noreturn]] void fail(std::string reason) const { throw BadLine{std::move(reason)}; }

private:
    std::string_view _line;
    std::vector<Word> _words;
    const char* _usage;
};

// Reads VALUE by the signature's result type. The caller has made sure of four arguments, so
// word(3) exists and rest(3) is not empty; the one-word answers also insist that nothing follows
// them.
eng::JavaResult parseReply(const LineParser& p, eng::JavaType result) {
    const std::string_view value = p.word(3);
    switch (result) {
        case eng::JavaType::Void:
            if (value != "void" || p.argumentCount() != 4) p.fail("a method of result V answers void");
            return {};
        case eng::JavaType::Boolean: {
            const std::optional<bool> answer = parseBool(value);
            if (!answer || p.argumentCount() != 4) p.fail("a method of result Z answers true or false");
            return *answer;
        }
        case eng::JavaType::Int:
            if (p.argumentCount() != 4) p.fail("a method of result I answers one int");
            return p.number<int32_t>(3, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                     "a method of result I answers a 32-bit int");
        case eng::JavaType::String: {
            const std::string text = p.rest(3);
            // A text without an opening quote is taken as written. One with it must be JSON to its
            // end, which allows escapes such as a line break that a script line cannot hold.
            if (text.front() != '"') return text;
            // With exceptions turned off, malformed text gives a discarded value, and is_string is
            // false for that too, so one test covers broken JSON and JSON of another type.
            const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            if (!parsed.is_string()) p.fail("a quoted answer must be one JSON string");
            return parsed.get<std::string>();
        }
        case eng::JavaType::Long: break;
    }
    p.fail("this signature's result cannot be answered");
}

// Each case checks the argument count before it reads a word, and sets only the fields its command
// uses; the rest keep their defaults.
void parseArguments(CommandKind kind, const LineParser& p, ScriptCommand& command) {
    constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    switch (kind) {
        case CommandKind::Boot:
        case CommandKind::Background:
        case CommandKind::PointsGet:
        case CommandKind::Scene:
        case CommandKind::Java:
        case CommandKind::Log:
        case CommandKind::Quit: p.expectArguments(0); return;
        case CommandKind::Step:
            p.expectArguments(1);
            command.count = p.number<int64_t>(0, 0, kMostFrames, "N must be a whole number of frames from 0 to 60000000");
            return;
        case CommandKind::Advance:
            p.expectArguments(1);
            command.seconds = p.number<double>(0, 0.0, kLongestAdvanceSeconds, "SECONDS must be a number from 0 to 1000000");
            return;
        case CommandKind::Foreground:
            p.expectArguments(1);
            command.count = p.number<int64_t>(0, 0, kIntMax, "SECONDS must be a whole number from 0");
            return;
        case CommandKind::Tap:
            p.expectArguments(1);
            command.name = p.nodePath(0);
            return;
        case CommandKind::StoreGet:
        case CommandKind::Screenshot:
            p.expectArguments(1);
            command.name = std::string(p.word(0));
            return;
        case CommandKind::Tree:
            p.expectArguments(0, 1);
            if (p.argumentCount() == 1) command.name = p.nodePath(0);
            return;
        case CommandKind::Touch:
            p.expectArguments(2);
            command.point = p.point(0, "X", "Y");
            return;
        case CommandKind::Drag:
            p.expectArguments(5);
            command.point = p.point(0, "X1", "Y1");
            command.endPoint = p.point(2, "X2", "Y2");
            command.seconds = p.number<double>(4, 0.0, kLongestAdvanceSeconds, "SECONDS must be a number from 0 to 1000000");
            return;
        case CommandKind::PointsSet:
            p.expectArguments(1);
            command.count = p.number<int32_t>(0, kIntMin, kIntMax, "N must be a 32-bit int");
            return;
        case CommandKind::Expect:
            // VALUE may be left out: "expect k" wants k to hold an empty text, which differs from
            // k never having been written.
            p.expectAtLeast(1);
            command.name = std::string(p.word(0));
            command.text = p.rest(1);
            return;
        case CommandKind::StoreSet: {
            p.expectAtLeast(2);
            command.name = std::string(p.word(0));
            // The type word decides which alternative command.value holds, and ScriptRunner picks
            // the store's setter by that, so int 1 and string 1 are written through different
            // calls.
            const std::string_view type = p.word(1);
            if (type == "string") {
                command.value = p.rest(2);
            } else if (type == "bool") {
                p.expectArguments(3);
                const std::optional<bool> value = parseBool(p.word(2));
                if (!value) p.fail("a bool VALUE is true or false");
                command.value = *value;
            } else if (type == "int") {
                p.expectArguments(3);
                command.value = p.number<int32_t>(2, kIntMin, kIntMax, "an int VALUE is a 32-bit int");
            } else {
                p.fail("the type is bool, int or string");
            }
            return;
        }
        case CommandKind::JavaReply: {
            p.expectAtLeast(4);
            command.method = {std::string(p.word(0)), std::string(p.word(1)), std::string(p.word(2))};
            const std::optional<eng::JavaSignature> signature = eng::JavaSignature::parse(command.method.signature);
            if (!signature) p.fail("SIG is not a signature the Java side can be called with");
            // An empty reply tells ScriptRunner::javaReply to remove the method. As this test
            // comes before parseReply, a String method can answer the text missing only when the
            // script writes it in quotes.
            if (p.word(3) == "missing" && p.argumentCount() == 4) return;
            command.reply = parseReply(p, signature->result);
            return;
        }
    }
}

struct CommandForm {
    std::string_view name;
    CommandKind kind;
    const char* usage;
};

// A new command needs a row here, a CommandKind, a case in parseArguments and one in
// ScriptRunner::run. Names are compared whole and by case, and usage is what a wrong argument
// count reports.
constexpr CommandForm kCommands[] = {
    {"boot", CommandKind::Boot, "boot"},
    {"step", CommandKind::Step, "step N"},
    {"advance", CommandKind::Advance, "advance SECONDS"},
    {"tap", CommandKind::Tap, "tap PATH"},
    {"touch", CommandKind::Touch, "touch X Y"},
    {"drag", CommandKind::Drag, "drag X1 Y1 X2 Y2 SECONDS"},
    {"background", CommandKind::Background, "background"},
    {"foreground", CommandKind::Foreground, "foreground SECONDS"},
    {"store.set", CommandKind::StoreSet, "store.set KEY bool|int|string VALUE"},
    {"store.get", CommandKind::StoreGet, "store.get KEY"},
    {"points.set", CommandKind::PointsSet, "points.set N"},
    {"points.get", CommandKind::PointsGet, "points.get"},
    {"expect", CommandKind::Expect, "expect KEY VALUE"},
    {"scene", CommandKind::Scene, "scene"},
    {"tree", CommandKind::Tree, "tree [PATH]"},
    {"java", CommandKind::Java, "java"},
    {"java.reply", CommandKind::JavaReply, "java.reply CLASS METHOD SIG VALUE"},
    {"log", CommandKind::Log, "log"},
    {"screenshot", CommandKind::Screenshot, "screenshot FILE"},
    {"quit", CommandKind::Quit, "quit"},
};

}  // namespace

ParsedLine parseScriptLine(std::string_view line, int lineNumber) {
    const std::string_view source = withoutComment(line);
    // Neither a command nor an error: parseScript adds nothing for such a line but still counts
    // it.
    if (source.empty()) return {};
    std::vector<Word> words = splitWords(source);
    const std::string_view name = words.front().text;
    for (const CommandForm& form : kCommands) {
        if (form.name != name) continue;
        ScriptCommand command;
        command.kind = form.kind;
        try {
            // name stays valid after the move, since it views the line's characters and not the
            // vector. Both ways out of this block return, so words is moved from only once.
            parseArguments(form.kind, LineParser(source, std::move(words), form.usage), command);
        } catch (const BadLine& bad) {
            return {std::nullopt, ScriptError{lineNumber, std::string(source), bad.reason}};
        }
        return {std::move(command), std::nullopt};
    }
    return {std::nullopt, ScriptError{lineNumber, std::string(source), "unknown command"}};
}

// The first error is returned alone and the commands gathered before it are dropped, so a script
// with a bad line yields nothing to run. Line numbers start at 1, and a newline at the very end
// opens no further line.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        ParsedLine parsed = parseScriptLine(text.substr(start, end - start), ++lineNumber);
        if (parsed.error) return *std::move(parsed.error);
        if (parsed.command) commands.push_back(*std::move(parsed.command));
        start = end + 1;
    }
    return commands;
}

std::string describe(const ScriptError& error) {
    return "line " + std::to_string(error.lineNumber) + ": " + error.source + ": " + error.reason;
}
