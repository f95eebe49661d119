#pragma once
// The headless runner's script: one command a line, words separated by blanks; a word
// that starts with '#' starts a comment that runs to the end of the line. Blank lines
// and comment lines are skipped. The commands:
//
//   boot                                 the app-init entry and the launch handler, one frame
//   step N | advance SECONDS             frames at 60 fps (at most the frames of 1000000 s)
//   tap PATH | touch X Y                 a tap on a widget (by path, see engine/core/NodePath.h) or a design point
//   drag X1 Y1 X2 Y2 SECONDS             a press at X1 Y1, moves to X2 Y2 over SECONDS, a release
//   background | foreground SECONDS      the pause handler; SECONDS later the resume handler
//   store.set KEY bool|int|string VALUE  store.get KEY    points.set N    points.get
//   expect KEY VALUE                     the store key's text is VALUE
//   scene | tree [PATH] | java | log     what is on screen, what was called, what was logged
//   java.reply CLASS METHOD SIG VALUE    what the Java side answers from now on
//   screenshot FILE | quit
//
// VALUE of store.set string and of expect is the rest of the line as written (it may
// hold blanks, or be empty). VALUE of java.reply fits the signature's result: true or
// false for Z, an int for I, a text for a String (a JSON string, or the rest of the
// line as written), void for V; or "missing", which takes the method away.
//
// Parsing checks every argument (a PATH's form included), so a script can be checked
// whole before it runs.

#include "engine/base/Types.h"
#include "engine/java/Java.h"
#include "engine/platform/KeyValueStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class CommandKind {
    Boot,
    Step,
    Advance,
    Tap,
    Touch,
    Drag,
    Background,
    Foreground,
    StoreSet,
    StoreGet,
    PointsSet,
    PointsGet,
    Expect,
    Scene,
    Tree,
    Java,
    JavaReply,
    Log,
    Screenshot,
    Quit,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Quit;

    int64_t count = 0;          // step N, points.set N, foreground SECONDS
    double seconds = 0;         // advance SECONDS, drag SECONDS
    eng::Vec2 point;            // touch X Y, drag X1 Y1
    eng::Vec2 endPoint;         // drag X2 Y2
    std::string name;           // tap PATH, tree PATH, store.set/store.get/expect KEY, screenshot FILE
    std::string text;           // expect VALUE
    eng::KeyValueStore::Entry value;  // store.set VALUE
    eng::JavaMethod method;     // java.reply CLASS METHOD SIG
    std::optional<eng::JavaResult> reply;  // java.reply VALUE; nothing for "missing"
};

struct ScriptError {
    int lineNumber = 0;
    std::string source;
    std::string reason;
};

// One line: a command, nothing (blank or comment), or an error.
struct ParsedLine {
    std::optional<ScriptCommand> command;
    std::optional<ScriptError> error;
};

ParsedLine parseScriptLine(std::string_view line, int lineNumber);

// Every line of `text`: the commands in order, or the first error.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text);

// "line N: SOURCE: REASON", as the runner reports a bad line.
std::string describe(const ScriptError& error);
