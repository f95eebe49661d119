#pragma once
// A fresh engine for one test: an in-memory store, a temporary writable directory, a
// manual wall clock that moves with frame time, a scripted random source, a log
// capture, recording audio and a Java registry with no methods, with a view already
// set up. It steps frames and injects touches the way
// the host does (queued in design coordinates, delivered at the frame's input step).

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/LogRecorder.h"
#include "engine/java/JavaRegistry.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace eng::test {

struct TestEngineOptions {
    Size frameSize{640, 1136};
    // The design resolution set on the view; a zero size leaves it unset.
    Size designSize{640, 1136};
    ResolutionPolicy policy = ResolutionPolicy::SHOW_ALL;
    double frameInterval = 1.0 / 60.0;
    int64_t wallClockStart = 1'700'000'000;
    int32_t utcOffsetSeconds = 0;
    uint64_t randomSeed = 1;
    // Makes the store from the writable directory's path; a MemoryKeyValueStore when empty.
    std::function<std::unique_ptr<KeyValueStore>(const std::string& writablePath)> makeStore;
    // Fills in the services the test engine leaves to the engine's defaults (the HTTP
    // transport) before the engine is built.
    std::function<void(EngineServices& services)> addServices;
};

class TestEngine {
public:
    explicit TestEngine(const TestEngineOptions& options = {});
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
    ~TestEngine();

    Engine& engine() { return *_engine; }
    Director& director() { return _engine->getDirector(); }
    Scheduler& scheduler() { return _engine->getScheduler(); }
    EventDispatcher& eventDispatcher() { return _engine->getEventDispatcher(); }
    NotificationCenter& notificationCenter() { return _engine->getNotificationCenter(); }
    KeyValueStore& store() { return *_engine->getKeyValueStore(); }
    // The store when it is the default in-memory one (flush counts), else null.
    MemoryKeyValueStore* memoryStore() { return _memoryStore; }
    ManualWallClock& wallClock() { return *_wallClock; }
    ScriptedRandom& random() { return *_random; }
    LogRecorder& log() { return *_log; }
    RecordingAudio& audio() { return *_audio; }
    JavaRegistry& java() { return *_java; }
    // Whether a line of the debug log contains `text`.
    bool logged(std::string_view text) const;
    const std::string& writablePath() const { return _writable.path(); }

    // Runs `frames` frames; the wall clock follows the frame time in whole seconds.
    void step(int frames = 1);
    // Runs frames until the frame time has moved on by at least `seconds`; returns how
    // many. While the loop is stopped it runs as many frames as the time would take.
    int advance(double seconds);
    // Makes `scene` the running scene: runWithScene, then one frame.
    void runScene(Scene* scene);

    // Touches in design coordinates, each delivered by one frame.
    void press(const Vec2& point, int id = 0);
    void move(const Vec2& point, int id = 0);
    void release(const Vec2& point, int id = 0);
    // A press and a release at the same point (two frames).
    void tap(const Vec2& point, int id = 0);

private:
    void queueAndStep(EventTouch::EventCode code, const Vec2& point, int id);

    TemporaryDirectory _writable;
    ManualWallClock* _wallClock = nullptr;
    ScriptedRandom* _random = nullptr;
    MemoryKeyValueStore* _memoryStore = nullptr;
    LogRecorder* _log = nullptr;
    RecordingAudio* _audio = nullptr;
    JavaRegistry* _java = nullptr;
    std::unique_ptr<Engine> _engine;
    int64_t _uncreditedMicros = 0;
};

}  // namespace eng::test
