#pragma once
// The game running on a fresh engine, for tests: the real assets, a temporary
// writable directory, an in-memory (or temporary SQLite) store, a Java side that
// records every call and answers like a desktop stand-in, recording audio, a manual
// wall clock with a UTC offset, a scripted random source, a scripted network that
// refuses what it was not told to answer, and the log captured.
//
// `boot()` does what the host does at start: the app-init entry, then the launch
// handler, then one frame (the first scene enters). Before it, a test may preset
// the store, the random values or files in the writable directory. After it, the
// test drives the game by frames, seconds and taps, sends it to the background and
// back, and reads the store, the node tree, the Java calls, the audio and the log.
//
// The process-wide run-time state (GameManager, the stored ad settings) is reset
// when the harness is made, so tests do not see each other's.

#include "engine/audio/RecordingAudio.h"
#include "engine/base/LogRecorder.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/java/JavaRegistry.h"
#include "tests/game/support/ScriptedHttpTransport.h"
#include "tests/support/TestEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Common;

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace game::test {

struct GameHarnessOptions {
    // The device screen in pixels; the launch handler fits the design area to it.
    eng::Size frameSize{640, 1136};
    // 2024-01-15 12:00:00 UTC.
    int64_t wallClockStart = 1'705'320'000;
    // The device's time zone (Japan).
    int32_t utcOffsetSeconds = 9 * 3600;
    uint64_t randomSeed = 1;
    // A SQLite store in the writable directory instead of the in-memory one.
    bool sqliteStore = false;
    // The engine's own HTTP transport (libcurl) instead of the scripted network, for
    // tests against a server of tests/support/http/; `network()` is then unavailable.
    bool realNetwork = false;
};

class GameHarness {
public:
    explicit GameHarness(const GameHarnessOptions& options = {});
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    ~GameHarness();

    // The app-init entry, the launch handler (its result is returned), one frame.
    bool boot();

    void step(int frames = 1) { _engine.step(frames); }
    // Runs frames for `seconds` of frame time (the wall clock moves with them).
    int advance(double seconds) { return _engine.advance(seconds); }
    // Runs frames until `done` holds, for at most `maxSeconds`; whether it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    // Waits (in real time) until the game has sent `transfers` requests in all, lets
    // the network answer them, then runs one frame, which delivers the replies.
    bool deliverHttp(size_t transfers);

    // Taps the centre of the node at `path` (engine/core/NodePath.h) below the running scene's
    // game layer; false, tapping nothing, when there is no such node.
    bool tap(std::string_view path);
    // A press and a release at a point in design coordinates.
    void tapAt(const eng::Vec2& point) { _engine.tap(point); }

    // Sets GameManager's sceneId, creates the scene (its constructor sees that id, as
    // after a tab tap) and makes it the running scene at the next frame, which runs.
    void enterScene(int sceneId, const std::function<eng::RefPtr<eng::Scene>()>& createScene);

    // Writes "settings_server.plist" into the writable directory: the asset settings
    // tree with `change` applied. The next scene (or launch) reads it.
    void writeServerSettings(const std::function<void(eng::ValueMap& tree)>& change);

    // The pause handler; then, `awaySeconds` later on the wall clock, the resume handler.
    void background();
    void foreground(int64_t awaySeconds);

    // The game layer of the running scene (of the incoming one during a
    // transition); null before the first scene.
    Common* runningLayer() const;
    // The class name of that layer ("MainScene"); empty without one.
    std::string runningSceneClass() const;
    eng::Node* find(std::string_view path) const;

    eng::KeyValueStore& store() { return _engine.store(); }
    eng::JavaRegistry& java() { return _engine.java(); }
    // The names of the Java methods called so far, in order.
    std::vector<std::string> javaMethodsCalled();
    eng::RecordingAudio& audio() { return _engine.audio(); }
    // The scripted network (not with GameHarnessOptions::realNetwork).
    ScriptedHttpTransport& network() { return *_network; }
    eng::ManualWallClock& wallClock() { return _engine.wallClock(); }
    eng::ScriptedRandom& random() { return _engine.random(); }
    eng::LogRecorder& log() { return _engine.log(); }
    bool logged(std::string_view text) const { return _engine.logged(text); }
    const std::string& writablePath() const { return _engine.writablePath(); }
    eng::test::TestEngine& engine() { return _engine; }

private:
    static eng::test::TestEngineOptions engineOptions(const GameHarnessOptions& options,
                                                      ScriptedHttpTransport*& network);
    void registerJavaStandIn();

    ScriptedHttpTransport* _network = nullptr;
    eng::test::TestEngine _engine;
};

}  // namespace game::test
