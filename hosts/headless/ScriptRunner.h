#pragma once
// Runs script commands (Script.h) against the game, headless, and writes one result
// line per command (the listing commands: one line per item, then "end"), each flushed
// at once, so a program can drive the runner a command at a time:
//
//   an action                 ok | FAIL <reason>
//   store.get KEY             KEY = TEXT | KEY unset
//   points.get                point = N
//   expect KEY VALUE          ok | FAIL KEY: got TEXT, want VALUE   (TEXT "unset" for a key never written)
//   scene                     scene CLASSNAME sceneId N
//   tree [PATH]               NodeTree.h lines, end
//   java                      java CLASS METHOD SIGNATURE ARG..., end
//   log                       log TEXT (a line of the debug log; a message of several lines gives several), end
//
// The game runs at 60 frames per second on a simulated clock: the wall clock starts at
// a fixed time and moves on with the frame time (in whole seconds, the remainder
// carried), and with `foreground SECONDS`. The random source is seeded, audio is
// silent, the screen draws nothing (screenshots are rendered apart), and the network
// is waited for after every frame, so the same script, seed and clock give the same
// output byte for byte.
//
// The engine and the game are made at the first command, so nothing is opened in the
// data directory before a script has been checked.

#include "engine/base/LogRecorder.h"
#include "engine/base/Types.h"
#include "engine/platform/WallClock.h"
#include "hosts/GameHost.h"
#include "hosts/headless/PlatformLogEcho.h"
#include "hosts/headless/PlayerTouch.h"
#include "hosts/headless/Script.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

struct HeadlessSetup {
    // 2024-01-15 12:00:00 UTC.
    static constexpr int64_t kDefaultClockStart = 1'705'320'000;
    // Japan, where the game is played.
    static constexpr int32_t kDefaultUtcOffset = 9 * 3600;
    static constexpr uint64_t kDefaultSeed = 1;

    std::string assetsDir;
    std::string dataDir;
    // Where `screenshot FILE` writes relative names; empty for the current directory.
    std::string screenshotsDir;
    eng::Size frameSize{640, 1136};
    uint64_t seed = kDefaultSeed;
    int64_t clockStart = kDefaultClockStart;
    int32_t utcOffset = kDefaultUtcOffset;
};

class ScriptRunner {
public:
    // Results go to `out`; the platform log (the Java side's lines among them) to `echo`.
    ScriptRunner(HeadlessSetup setup, std::ostream& out, std::ostream& echo);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    ~ScriptRunner();

    // Runs the command and writes its result; false once the script has quit, or a
    // termination signal has been caught (the command under way is cut short at its
    // next frame and prints nothing: the process is to end by that signal).
    bool run(const ScriptCommand& command);
    // Whether any command has failed so far.
    bool hasFailed() const { return _failed; }

private:
    GameHost& host();
    // False, running nothing more, once a termination signal has been caught.
    bool stepFrame();
    void stepFrames(int64_t frames);
    int64_t framesFor(double seconds);

    void print(const std::string& line);
    void ok() { print("ok"); }
    void fail(const std::string& reason);

    void boot();
    void tap(const std::string& path);
    void background();
    void foreground(int64_t awaySeconds);
    void expect(const std::string& key, const std::string& wanted);
    void tree(const std::string& path);
    void javaCalls();
    void javaReply(const ScriptCommand& command);
    void logLines();
    void screenshot(const std::string& file);

    HeadlessSetup _setup;
    std::ostream& _out;
    eng::LogRecorder _log;
    PlatformLogEcho _echo;
    eng::ManualWallClock* _wallClock = nullptr;
    std::unique_ptr<GameHost> _host;
    std::optional<PlayerTouch> _touch;
    int64_t _uncreditedMicros = 0;
    bool _failed = false;
};
